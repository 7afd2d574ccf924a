import QtQuick

// Says a message through the screen reader (a wrong PIN, a request sent, a new message): a
// notification that shows itself anew for every message, `say()` even for the same words again,
// so the desktop's accessibility bridge reports it as newly shown. A shown notification is what
// the desktop's screen reader speaks at once, wherever the focus is (a shown alert it only
// lists). It draws nothing and takes no focus.
Item {
    id: root
    property string message

    function say(text: string) {
        message = text
        visible = false
        visible = text.length > 0
    }

    width: 0
    height: 0
    visible: false

    Accessible.role: Accessible.Notification
    Accessible.name: message
}
