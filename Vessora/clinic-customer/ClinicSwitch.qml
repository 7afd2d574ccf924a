import QtQuick
import QtQuick.Controls.Basic
import Vessora.Core
import Vessora.Design

// An on/off switch tinted with the brand plum.
Switch {
    id: control
    padding: 0
    implicitWidth: indicator.implicitWidth
    implicitHeight: indicator.implicitHeight
    Accessible.role: Accessible.CheckBox
    indicator: Rectangle {
        implicitWidth: 46
        implicitHeight: 28
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? LUMAEPalette.plumFixed : LUMAEPalette.alpha(LUMAEPalette.mauve, 0.4)
        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            color: LUMAEPalette.onAccent
            Behavior on x { NumberAnimation { duration: LUMAEMotion.selectionDuration } }
        }
    }
    contentItem: Item {}
}
