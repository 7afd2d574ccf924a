import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vessora.Design

// The full-width plum capsule of primary form actions: a button with this look. Use it as a
// Button (text, enabled, onClicked). No scale, shadow or animation of its own. Space, Return
// and Enter press it while it has the keyboard focus.
Button {
    id: control
    Layout.fillWidth: true
    implicitHeight: Math.max(52, contentItem.implicitHeight + 16)
    implicitWidth: contentItem.implicitWidth + 48
    padding: 0
    contentItem: Text {
        text: control.text
        color: LUMAEPalette.onAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: LUMAEType.button
    }
    background: Rectangle {
        radius: height / 2
        color: LUMAEPalette.alpha(LUMAEPalette.brandPlum, LUMAERules.primaryActionOpacity(control.enabled, control.down))
        LUMAEFocusRing {
            target: control
            cornerRadius: parent.radius
            pressKeys: true
            onActivated: control.clicked()
        }
    }
}
