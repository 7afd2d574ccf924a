import QtQuick
import Vessora.Design

// An outline with nothing inside: a rounded frame in a colour drawn at an opacity of its own
// (a picture's outline, fainter on the pictures lying behind it).
Rectangle {
    id: frame
    property color lineColor: LUMAEPalette.orange
    property real lineOpacity: 1
    property real lineWidth: 1

    color: "transparent"
    border.color: LUMAEPalette.alpha(frame.lineColor, frame.lineOpacity)
    border.width: frame.lineWidth
}
