import QtQuick
import Vessora.Design

// A soft glow below a rounded card, drawn as rings that widen and fade: place it as a sibling
// under the card with anchors.fill on it.
Item {
    id: root
    property color color: LUMAEPalette.plumFixed
    // The card's corner radius; each ring rounds its corners by as much as it grows.
    property real cornerRadius: LUMAERadius.large
    property real offsetY: 6
    // The opacity the five rings add up to; each ring further out is fainter.
    property real strength: 0.18

    Repeater {
        model: 5
        Rectangle {
            required property int index
            readonly property real grow: 2 + index * 2.6
            x: -grow
            y: root.offsetY - grow
            width: root.width + 2 * grow
            height: root.height + 2 * grow
            radius: root.cornerRadius + grow
            color: LUMAEPalette.alpha(root.color, root.strength / 5 * (1 - index * 0.12))
        }
    }
}
