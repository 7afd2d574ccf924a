import QtQuick
import QtQuick.Controls.Basic
import Vessora.Design

// The one on/off switch of every screen, the same in both schemes: on is a track filled with
// `tint` (the fixed plum unless a screen names another) and a white knob at the trailing
// end; off is a faint mauve track with a card-coloured knob at the leading end. Whatever
// palette the window sets, the switch takes none of it.
Switch {
    id: control
    property color tint: LUMAEPalette.plumFixed

    padding: 0
    spacing: 0
    implicitWidth: indicator.implicitWidth
    implicitHeight: indicator.implicitHeight
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked
    // A screen reader's Toggle and Press go the way of a click: the switch turns over and tells
    // its screen (Qt would only turn it over).
    Accessible.onToggleAction: control.clickByAssistant()
    Accessible.onPressAction: control.clickByAssistant()

    function clickByAssistant() {
        if (!control.enabled)
            return
        control.toggle()
        control.toggled()
        control.clicked()
    }

    indicator: Rectangle {
        objectName: "switchTrack"
        implicitWidth: 46
        implicitHeight: 28
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? control.tint : LUMAEPalette.outline
        border.width: control.checked ? 0 : 1
        border.color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.8)
        opacity: control.enabled ? 1 : 0.5
        Behavior on color {
            ColorAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
        }

        Rectangle {
            objectName: "switchKnob"
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: height / 2
            color: control.checked ? LUMAEPalette.onAccent : LUMAEPalette.card
            border.width: control.checked ? 0 : 1
            border.color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.9)
            Behavior on x {
                NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
            }
        }
        LUMAEFocusRing {
            target: control
            cornerRadius: parent.radius
        }
    }
    contentItem: Item {}
}
