import QtQuick
import QtQuick.Controls.Basic
import Vessora.Design

// A small action capsule of a clinic card: filled plum (`filled`) or outlined on the page colour.
AbstractButton {
    id: pill
    property bool filled: false

    implicitWidth: implicitContentWidth + 2 * LUMAESpacing.medium
    implicitHeight: implicitContentHeight + 2 * LUMAESpacing.xSmall
    Accessible.role: Accessible.Button
    Accessible.name: text
    contentItem: Text {
        text: pill.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
        color: pill.filled ? LUMAEPalette.onAccent : LUMAEPalette.plum
    }
    background: Rectangle {
        radius: height / 2
        opacity: pill.enabled ? (pill.down ? 0.7 : 1) : 0.5
        color: pill.filled ? LUMAEPalette.plumFixed : LUMAEPalette.background
        border.width: pill.filled ? 0 : 1
        border.color: LUMAEPalette.outlineStrong
    }
}
