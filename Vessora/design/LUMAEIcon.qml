import QtQuick
import Vessora.Design

// A template icon by its asset name, drawn exactly size × size in the colour given
// (the foreground of its surroundings).
LUMAESvgImage {
    property real size: 20
    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    fillMode: LUMAESvgImage.Stretch
}
