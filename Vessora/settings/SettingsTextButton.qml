import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// A plain text action of a settings card: plum, semibold, leading, at least 34 high.
AbstractButton {
    id: button
    Layout.fillWidth: true
    implicitHeight: Math.max(34, label.implicitHeight)
    Accessible.name: text
    Text {
        id: label
        anchors.fill: parent
        text: button.text
        font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
        color: LUMAEPalette.plum
        opacity: button.down ? 0.6 : 1
        verticalAlignment: Text.AlignVCenter
    }
    LUMAEFocusRing {
        pressKeys: true
        onActivated: button.clicked()
    }
}
