import QtQuick
import QtQuick.Controls
import Vessora.Design

// A sheet of the home shell, raised by a flag: while `shown` is true it rises from the bottom
// with a new instance of `content`, built with `contentProperties` as they are at that moment.
// Any way of closing it (Escape, a tap outside, the content's closeRequested signal) emits
// `dismissed`, for the owner to write its flag back; lowering `shown` closes it too. Content
// that holds unsaved edits (its `holdsEdits` is true) is asked instead: Escape and a tap
// outside call its requestClose(), and it closes the sheet through closeRequested when it may.
Popup {
    id: sheet

    property bool shown: false
    property Component content: null
    property var contentProperties: ({})
    // The content built for the current opening, or null.
    property Item shownItem: null
    // Whether the shown content holds unsaved edits and decides itself how it closes.
    property bool guarded: false
    // The content's requestClose while it is guarded, connected to closeAsked.
    property var askToClose: null
    // Whether the content has a popup of its own open over the sheet (its question, a menu),
    // which takes Escape and the taps outside it itself.
    property bool contentBusy: false
    // Whether the press the overlay last reported fell inside the sheet.
    property bool pressedInside: false
    signal dismissed()
    // Escape or a tap outside while the content holds edits.
    signal closeAsked()

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: guarded ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: 0
    y: restingY
    width: parent ? parent.width : 0
    height: parent ? Math.round(parent.height * 0.94) : 0
    padding: 0

    background: Rectangle {
        color: LUMAEPalette.background
        radius: LUMAERadius.xLarge
        // Square the bottom corners.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    // Escape and a tap outside while the content holds edits. Escape reaches this shortcut only
    // while no popup of the content is open above the sheet.
    function askContentToClose() {
        if (sheet.guarded && sheet.opened)
            sheet.closeAsked()
    }
    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: sheet.guarded && sheet.opened
        onActivated: sheet.askContentToClose()
    }
    // The overlay reports every press while a popup shows, inside the sheet or not, before the
    // press reaches the sheet's items; the watcher on top of the content sees the ones inside
    // (and passes them on), so the press is judged once it has been delivered.
    Overlay.onPressed: {
        if (!sheet.guarded || !sheet.opened || sheet.contentBusy)
            return
        sheet.pressedInside = false
        pressJudge.restart()
    }
    Timer {
        id: pressJudge
        interval: 0
        onTriggered: sheet.judgePress()
    }
    function judgePress() {
        if (!sheet.pressedInside)
            sheet.askContentToClose()
        sheet.pressedInside = false
    }
    Item {
        anchors.fill: parent
        z: 1
        PointHandler {
            acceptedButtons: Qt.AllButtons
            onActiveChanged: if (active) sheet.pressedInside = true
        }
    }

    // Both ends are spelled out: a transition of a popup has no state change to take an end
    // from, and the exit leaves `y` below the window, where an enter without a `to` would
    // leave the next opening (a dimmed window and no sheet).
    readonly property real restingY: parent ? parent.height - height : 0
    readonly property real hiddenY: parent ? parent.height : 0
    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.hiddenY; to: sheet.restingY; duration: LUMAEMotion.selectionDuration; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; from: sheet.restingY; to: sheet.hiddenY; duration: LUMAEMotion.selectionDuration; easing.type: Easing.InCubic }
    }

    onShownChanged: sync()
    onContentChanged: sync()
    Component.onCompleted: sync()

    function sync() {
        if (shown && content && !opened && !visible)
            open()
        else if (!shown && visible)
            close()
    }

    // What had the keyboard before the sheet opened gets it back once it has closed.
    LUMAEFocusReturn { id: opener }
    onAboutToShow: {
        opener.remember()
        const item = content ? content.createObject(holder, contentProperties) : null
        if (!item)
            return
        item.anchors.fill = holder
        shownItem = item
        if (item.closeRequested)
            item.closeRequested.connect(sheet.close)
        if (item.holdsEdits !== undefined && item.requestClose) {
            askToClose = item.requestClose
            closeAsked.connect(askToClose)
            guarded = Qt.binding(() => item.holdsEdits)
            contentBusy = Qt.binding(() => item.asking === true)
        }
    }
    onClosed: {
        guarded = false
        contentBusy = false
        if (askToClose)
            closeAsked.disconnect(askToClose)
        askToClose = null
        shownItem = null
        for (let i = holder.children.length - 1; i >= 0; --i)
            holder.children[i].destroy()
        opener.restore()
        if (shown)
            dismissed()
    }
}
