import QtQuick
import Vessora.Design

// A soft shadow behind a shape of the same geometry: place it as a sibling under the shape
// with anchors.fill on it.
Item {
    id: root
    property int shape: LUMAEShape.RoundedRect
    property real cornerRadius: 0
    property color color: "transparent"
    property real radius: 10
    property real offsetX: 0
    property real offsetY: 0
    readonly property real spread: Math.ceil(root.radius * 1.6) + 2

    visible: color.a > 0
    LUMAEShadowCanvas {
        x: -root.spread + root.offsetX
        y: -root.spread + root.offsetY
        width: root.width + 2 * root.spread
        height: root.height + 2 * root.spread
        spread: root.spread
        shape: root.shape
        cornerRadius: root.cornerRadius
        color: root.color
        blurRadius: root.radius
    }
}
