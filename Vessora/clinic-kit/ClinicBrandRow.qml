import QtQuick
import Vessora.Design

// The brand row of the clinic headers and sheets: the wordmark and a badge beside it.
Row {
    id: row
    property string badge
    property real wordmarkHeight: 20

    spacing: LUMAESpacing.small

    LUMAESvgImage {
        anchors.verticalCenter: parent.verticalCenter
        name: "LUMAEWordmark"
        fillMode: LUMAESvgImage.Fit
        color: LUMAEPalette.plum
        height: row.wordmarkHeight
        width: row.wordmarkHeight * 4.2
        Accessible.role: Accessible.Graphic
        Accessible.name: LUMAEAssets.brandWord
    }
    LUMAEExampleBadge {
        anchors.verticalCenter: parent.verticalCenter
        text: row.badge
    }
}
