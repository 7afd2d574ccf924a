import QtQuick
import Vessora.Core

// The one table of the clinic screens the shells push: the Today tab's nine and the staff shell's
// own three, each built by the layer that composes the shells (which sees every screen layer).
// A shell asks it for the screen of a navigator destination; anything else gives null.
QtObject {
    id: table

    required property Component preRegistration
    required property Component booking
    required property Component appointments
    required property Component examCalendar
    required property Component chat
    required property Component visitHistory
    required property Component dailyStatus
    required property Component orders
    required property Component care
    required property Component customerStatus
    required property Component reminders
    required property Component chatInbox

    function screen(destination: int): Component {
        switch (destination) {
        case Navigator.PreRegistration: return table.preRegistration
        case Navigator.Booking: return table.booking
        case Navigator.Appointments: return table.appointments
        case Navigator.ExamCalendar: return table.examCalendar
        case Navigator.Chat: return table.chat
        case Navigator.VisitHistory: return table.visitHistory
        case Navigator.DailyStatus: return table.dailyStatus
        case Navigator.Orders: return table.orders
        case Navigator.Care: return table.care
        case Navigator.CustomerStatus: return table.customerStatus
        case Navigator.Reminders: return table.reminders
        case Navigator.ChatInbox: return table.chatInbox
        default: return null
        }
    }
}
