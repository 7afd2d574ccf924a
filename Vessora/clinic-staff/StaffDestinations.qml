import QtQuick
import Vessora.ClinicCustomer
import Vessora.ClinicStaff

// The screens the staff pages open, one Component each; every one is created with the page's
// `store` and `clinic`. Screens this build does not carry yet stand in as an empty frame with
// their title; hand in real ones by setting the slot.
QtObject {
    property Component appointments: Component { ClinicAppointmentsView {} }
    property Component examCalendar: Component { ClinicExamCalendarView {} }
    property Component customerStatus: Component { CustomerStatusCRMView {} }
    property Component preRegistration: Component {
        StaffPendingScreen { identifier: "clinicPreRegistrationScreen"; titleKey: "clinic.prereg.nav_title" }
    }
    property Component visitHistory: Component {
        StaffPendingScreen { identifier: "clinicVisitHistoryScreen"; titleKey: "clinic.history.nav_title" }
    }
    property Component dailyStatus: Component {
        StaffPendingScreen { identifier: "clinicDailyStatusScreen"; titleKey: "clinic.daily.nav_title" }
    }
    property Component orders: Component { OrderStatusView {} }
    property Component care: Component { PrePostCareView {} }
    property Component reminders: Component { ClinicRemindersView {} }
    // The support tab: the staff chat inbox, which brings its own navigation stack.
    property Component supportInbox: Component {
        StaffPendingScreen { identifier: "staffChatInboxScreen"; titleKey: "staff.tab.support" }
    }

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
