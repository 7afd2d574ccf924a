import QtQuick
import Vessora.ClinicKit
import Vessora.ClinicCustomer
import Vessora.ClinicStaff

// The staff shell as the home shell builds it: the clinic screen table handed down, its screens
// built with the shell's store and clinic.
StaffClinicShellView {
    id: shell
    clinicScreens: ClinicScreenTable {
        preRegistration: ClinicPreRegistrationView { store: shell.store; clinic: shell.clinic }
        booking: ClinicBookingView { store: shell.store; clinic: shell.clinic }
        appointments: ClinicAppointmentsView { store: shell.store; clinic: shell.clinic }
        examCalendar: ClinicExamCalendarView { store: shell.store; clinic: shell.clinic }
        chat: ClinicChatView { store: shell.store; clinic: shell.clinic }
        visitHistory: ClinicVisitHistoryView { store: shell.store; clinic: shell.clinic }
        dailyStatus: ClinicDailyStatusView { store: shell.store; clinic: shell.clinic }
        orders: OrderStatusView { store: shell.store; clinic: shell.clinic }
        care: PrePostCareView { store: shell.store; clinic: shell.clinic }
        customerStatus: CustomerStatusCRMView { store: shell.store; clinic: shell.clinic }
        reminders: ClinicRemindersView { store: shell.store; clinic: shell.clinic }
        chatInbox: ClinicChatInboxView { store: shell.store; clinic: shell.clinic }
    }
}
