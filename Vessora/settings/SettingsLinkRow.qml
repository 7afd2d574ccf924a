import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A row that opens another screen: a symbol and a title, and a chevron at the trailing edge.
LUMAEButton {
    id: row
    property string symbol
    Layout.fillWidth: true
    implicitHeight: Math.max(36, content.implicitHeight)
    Accessible.name: text
    RowLayout {
        id: content
        anchors.fill: parent
        spacing: LUMAESpacing.small
        LUMAESymbol { name: row.symbol; pointSize: LUMAEType.body.pixelSize; color: LUMAEPalette.ink }
        LUMAEText {
            Layout.fillWidth: true
            text: row.text
            font: LUMAEType.body
            color: LUMAEPalette.ink
            wrapMode: Text.Wrap
        }
        LUMAESymbol { name: "chevron.right"; pointSize: LUMAEType.caption.pixelSize; color: LUMAEPalette.mauve }
    }
}
