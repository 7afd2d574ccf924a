import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The full-width plum capsule of primary form actions: a button with this look. Use it as a
// button (text, enabled, onClicked). No scale, shadow or animation of its own: the capsule
// alone shows the press (0.8) and the disabled state (0.38, laid on the page colour so it looks
// the same over any backdrop).
LUMAEButton {
    id: control
    pressFeedback: false
    focusRadius: height / 2
    Layout.fillWidth: true
    implicitHeight: Math.max(52, contentItem.implicitHeight + 16)
    implicitWidth: contentItem.implicitWidth + 48
    contentItem: LUMAEText {
        text: control.text
        color: LUMAEPalette.onAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: LUMAEType.button
    }
    background: Rectangle {
        radius: height / 2
        color: control.enabled
               ? LUMAEPalette.alpha(LUMAEPalette.brandPlum, LUMAERules.primaryActionOpacity(control.enabled, control.down))
               : LUMAEPalette.accentDisabledSolid
    }
}
