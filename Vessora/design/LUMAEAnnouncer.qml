import QtQuick

// Says a message through the screen reader (a wrong PIN, a request sent, a new message): a
// notification that shows itself anew for every message, `say()` even for the same words again,
// so the desktop's accessibility bridge reports it as newly shown. A shown notification is what
// the desktop's screen reader speaks at once, wherever the focus is (a shown alert it only
// lists). Once the bridge has been told, it hides again (keeping the words for the reader that
// asks for them): shown on, it would be shown anew, and the old message spoken again, whenever
// its page comes back. It draws nothing and takes no focus.
Item {
    id: root
    property string message

    function say(text: string) {
        message = text
        visible = false
        visible = text.length > 0
        if (visible)
            told.restart()
    }

    width: 0
    height: 0
    visible: false

    // Hides it at the next turn of the event loop, after the bridge has had the show.
    Timer {
        id: told
        interval: 0
        onTriggered: root.visible = false
    }

    Accessible.role: Accessible.Notification
    Accessible.name: message
}
