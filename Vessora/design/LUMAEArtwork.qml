import QtQuick
import Vessora.Design

// A full-colour artwork image by its asset name, scaled to fill its frame (cropped, never
// letterboxed or distorted).
LUMAESvgImage {
    fillMode: LUMAESvgImage.Crop
    color: "transparent"
}
