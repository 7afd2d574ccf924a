import QtQuick
import Vessora.Design

// A platform symbol by name, sized like a glyph of the given font size.
LUMAESvgImage {
    property real pointSize: 17
    readonly property real side: Math.round(pointSize * 1.2)
    width: side
    height: side
    implicitWidth: side
    implicitHeight: side
    fillMode: LUMAESvgImage.Fit
}
