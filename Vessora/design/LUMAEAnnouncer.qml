import QtQuick

// Says a message through the screen reader (a wrong PIN, a request sent, a new message): an
// alert that shows itself anew for every message, `say()` even for the same words again, so the
// desktop's accessibility bridge reports it as newly shown. It draws nothing and takes no focus.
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

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message
}
