import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A content block on the card surface: inset by `padding`, spanning the full width with its
// content on the leading edge, on a soft white rounded card with a faint plum shadow. Its
// children stack vertically (`spacing` apart); give them Layout.fillWidth to span the card.
Item {
    id: root
    property real cornerRadius: 20
    property real padding: 16
    property alias spacing: holder.spacing
    default property alias content: holder.data

    Layout.fillWidth: true
    implicitWidth: holder.implicitWidth + 2 * padding
    implicitHeight: holder.implicitHeight + 2 * padding

    LUMAEDropShadow {
        anchors.fill: parent
        cornerRadius: root.cornerRadius
        color: LUMAEPalette.accentTint
        radius: 16
        offsetY: 6
    }
    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: LUMAEPalette.alpha(LUMAEPalette.card, 0.91)
    }
    ColumnLayout {
        id: holder
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 0
    }
}
