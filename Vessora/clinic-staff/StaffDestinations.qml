import QtQuick
import Vessora.ClinicCustomer
import Vessora.ClinicStaff

// The screens the staff pages open, one Component each; every one is created with the page's
// `store` and `clinic`. The composing layer may hand in others by setting a slot.
QtObject {
    property Component appointments: Component { ClinicAppointmentsView {} }
    property Component examCalendar: Component { ClinicExamCalendarView {} }
    property Component customerStatus: Component { CustomerStatusCRMView {} }
    property Component preRegistration: Component { ClinicPreRegistrationView {} }
    property Component visitHistory: Component { ClinicVisitHistoryView {} }
    property Component dailyStatus: Component { ClinicDailyStatusView {} }
    property Component orders: Component { OrderStatusView {} }
    property Component care: Component { PrePostCareView {} }
    property Component reminders: Component { ClinicRemindersView {} }
    // The support tab: the staff chat inbox, which brings its own navigation stack.
    property Component supportInbox: Component { ClinicChatInboxView {} }

    // The Component of a destination by its name (as the hub rows give it).
    function component(name) {
        switch (name) {
        case "appointments": return appointments
        case "examCalendar": return examCalendar
        case "customerStatus": return customerStatus
        case "preRegistration": return preRegistration
        case "visitHistory": return visitHistory
        case "dailyStatus": return dailyStatus
        case "orders": return orders
        case "care": return care
        case "reminders": return reminders
        default: return null
        }
    }
}
