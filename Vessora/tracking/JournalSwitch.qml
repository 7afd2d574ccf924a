import QtQuick
import QtQuick.Controls.Basic
import Vessora.Core
import Vessora.Design

// The on/off switch of the journal screens: a capsule filled with `tint` when on and a faint
// mauve when off, whatever palette the window sets.
Switch {
    id: control
    property color tint: LUMAEPalette.plumFixed
    padding: 0
    implicitWidth: indicator.implicitWidth
    implicitHeight: indicator.implicitHeight
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked
    indicator: Rectangle {
        implicitWidth: 46
        implicitHeight: 28
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? control.tint : LUMAEPalette.alpha(LUMAEPalette.mauve, 0.4)
        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: height / 2
            color: LUMAEPalette.onAccent
            Behavior on x { NumberAnimation { duration: LUMAEMotion.selectionDuration } }
        }
    }
    contentItem: Item {}
}
