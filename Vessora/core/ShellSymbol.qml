import QtQuick
import Vessora.Core
import Vessora.Design

// A platform symbol by name (see LUMAEAssets), sized like a glyph of the given font size and
// drawn in one colour. The app shell's screens draw every symbol through this one component.
LUMAESvgImage {
    property real pointSize: 17
    readonly property real side: Math.round(pointSize * 1.2)
    width: side
    height: side
    implicitWidth: side
    implicitHeight: side
    fillMode: LUMAESvgImage.Fit
}
