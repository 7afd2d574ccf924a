import QtQuick
import Vessora.Design

// A compact action capsule sized to its text: filled with the fixed plum (`filled`) or outlined
// on the page colour. Pressed it lightens; disabled it fades to half.
LUMAEButton {
    id: control
    property bool filled: false

    focusRadius: height / 2
    implicitWidth: implicitContentWidth + 2 * LUMAESpacing.medium
    implicitHeight: implicitContentHeight + 2 * LUMAESpacing.xSmall
    contentItem: LUMAEText {
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
        color: control.filled ? LUMAEPalette.onAccent : LUMAEPalette.plum
    }
    background: Rectangle {
        radius: height / 2
        opacity: control.enabled ? (control.down ? 0.7 : 1) : 0.5
        color: control.filled ? LUMAEPalette.plumFixed : LUMAEPalette.background
        border.width: control.filled ? 0 : 1
        border.color: LUMAEPalette.outlineStrong
    }
}
