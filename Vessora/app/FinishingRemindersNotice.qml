import QtQuick
import Vessora.Design
import QtQuick.Controls
import QtQuick.Controls.Basic

// While a quit waits for the reminder update under way: a card over the whole window saying the
// app is finishing the reminders and closes once they are done, and when the wait gives up,
// what is left. Modal and focused, it keeps
// every tap and key from the screens below, so no new work starts that the closing window would
// cut off. A screen reader hears the card's text
// when it comes. The root gives it its width.
Popup {
    id: notice
    objectName: "finishingRemindersNotice"

    // The card's text, the same for the eye and the screen reader: that the app finishes the
    // reminders, or once the wait gave up, what is left.
    required property string message

    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    padding: LUMAESpacing.xLarge

    // The card itself is the dialog a screen reader meets, named by its text and holding the
    // keyboard; the popup's own item around it is read through.
    Component.onCompleted: contentItem.parent.Accessible.ignored = true

    Overlay.modal: Rectangle { color: LUMAEPalette.modalScrim }

    background: Rectangle {
        radius: LUMAERadius.card
        color: LUMAEPalette.card
        border.color: LUMAEPalette.outlineFirm
        border.width: 1
    }

    contentItem: Column {
        objectName: "finishingRemindersCard"
        spacing: LUMAESpacing.medium
        Accessible.role: Accessible.Dialog
        Accessible.name: notice.message
        // Keys go nowhere while the app finishes: not to a control below, not along the Tab chain.
        focus: true
        Keys.onPressed: (event) => event.accepted = true

        LUMAESpinner {
            objectName: "finishingRemindersSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            running: notice.visible
        }
        LUMAEText {
            objectName: "finishingRemindersMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: notice.message
            font: LUMAEType.label
            color: LUMAEPalette.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
