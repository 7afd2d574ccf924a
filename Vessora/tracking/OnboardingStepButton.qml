import QtQuick
import Vessora.Design

// The small square button of the steppers and the date row: one glyph on a mauve tint.
LUMAEButton {
    id: stepButton
    property string glyph
    implicitWidth: 44
    implicitHeight: 36
    disabledOpacity: 0.35
    Accessible.role: Accessible.Button
    Accessible.name: glyph
    contentItem: LUMAEText {
        text: stepButton.glyph
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: LUMAEType.title3
        color: LUMAEPalette.plum
    }
    background: Rectangle {
        radius: LUMAERadius.control
        color: stepButton.down ? LUMAEPalette.tintPressed : LUMAEPalette.tintFaint
    }
}
