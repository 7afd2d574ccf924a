import QtQuick
import Vessora.Design

// The keyboard focus ring of every control: an outline in the main accent just outside its
// parent, shown only while the parent holds focus that came from the keyboard (Tab, Backtab
// or a shortcut), never after a click. With `pressKeys`, Space, Return and Enter on the
// focused parent emit `activated`: a button built from plain items runs its tap there. A
// control that draws its face in a child (a switch's track) sets `target` to itself.
Rectangle {
    id: ring
    // The item whose focus the ring shows; it is drawn around the parent.
    property Item target: parent
    // The parent's corner radius; the ring follows it at its own distance.
    property real cornerRadius: LUMAERadius.small
    property alias pressKeys: watch.pressKeys
    property alias returnPresses: watch.returnPresses
    readonly property alias shown: watch.shown
    signal activated()

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius > 0 ? cornerRadius + 3 : 0
    z: 1000
    color: "transparent"
    border.width: 2
    border.color: LUMAEPalette.plum
    visible: watch.shown

    LUMAEKeyboardFocus {
        id: watch
        target: ring.target
        onActivated: ring.activated()
    }
}
