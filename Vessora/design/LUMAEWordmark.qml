import QtQuick
import Vessora.Design

// The brand's wordmark, fitted into its frame in the brand plum, read out as the brand word.
LUMAESvgImage {
    name: "LUMAEWordmark"
    fillMode: LUMAESvgImage.Fit
    color: LUMAEPalette.plum
    implicitHeight: 36
    implicitWidth: 150

    Accessible.role: Accessible.Graphic
    Accessible.name: LUMAEAssets.brandWord
}
