import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A plain text action of a settings card: plum, semibold, leading, at least 34 high.
LUMAETextButton {
    Layout.fillWidth: true
    implicitHeight: Math.max(34, implicitContentHeight)
    font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
    pressedOpacity: 0.6
}
