import QtQuick
import Vessora.Design

// The calendar's sliding selection ring: lay it over the grid (same parent coordinates) and
// give it the namespace the day cells share. It glides to the selected cell with the selection
// spring; under reduce motion the cells draw their own ring and this one stays hidden.
LUMAEShape {
    id: ring
    property LUMAEMatchedNamespace selectionNamespace: null
    readonly property rect target: selectionNamespace && selectionNamespace.source && parent
        ? selectionNamespace.sourceRectIn(parent) : Qt.rect(0, 0, 0, 0)

    visible: !Appearance.reduceMotion && target.width > 0
    x: target.x
    y: target.y
    width: target.width
    height: target.height
    shape: LUMAEShape.Circle
    strokeColor: LUMAEPalette.brandPlum
    strokeWidth: 1.8
    Behavior on x { enabled: ring.visible; NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing } }
    Behavior on y { enabled: ring.visible; NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing } }
}
