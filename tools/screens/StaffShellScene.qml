import QtQuick
import Vessora.ClinicCustomer
import Vessora.ClinicStaff

// The staff shell as the home shell builds it: the customer screens it opens handed down, built
// with the shell's store and clinic.
StaffClinicShellView {
    id: shell
    chatInboxScreen: Component { ClinicChatInboxView { store: shell.store; clinic: shell.clinic } }
    appointmentsScreen: Component { ClinicAppointmentsView { store: shell.store; clinic: shell.clinic } }
    examCalendarScreen: Component { ClinicExamCalendarView { store: shell.store; clinic: shell.clinic } }
    preRegistrationScreen: Component { ClinicPreRegistrationView { store: shell.store; clinic: shell.clinic } }
    visitHistoryScreen: Component { ClinicVisitHistoryView { store: shell.store; clinic: shell.clinic } }
    dailyStatusScreen: Component { ClinicDailyStatusView { store: shell.store; clinic: shell.clinic } }
}
