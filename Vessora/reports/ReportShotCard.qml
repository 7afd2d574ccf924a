import QtQuick
import Vessora.Design

// One report picture: the image scaled to fill and cropped (or, `whole`, fitted inside the card
// so that nothing of it is cut), on a plain card colour that shows when the bytes do not decode
// and around a fitted picture, clipped to rounded corners and outlined.
Item {
    id: card

    property string source
    property real cornerRadius: LUMAERadius.field
    property color outlineColor: LUMAEPalette.orange
    // How strongly the outline shows (a card behind the front one is outlined more faintly).
    property real outlineOpacity: 1
    property real outlineWidth: 2
    // The whole picture, fitted inside the card, instead of the middle of it filling the card.
    property bool whole: false

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: card.cornerRadius
        color: LUMAEPalette.card
        // The picture comes cropped to this size with its corners rounded off.
        Image {
            anchors.fill: parent
            visible: card.width > 0 && card.height > 0
            source: visible ? card.source + "/" + Math.round(card.cornerRadius * 2) + (card.whole ? "/whole" : "") : ""
            fillMode: Image.Stretch
            asynchronous: false
            cache: false
            sourceSize.width: Math.round(card.width * 2)
            sourceSize.height: Math.round(card.height * 2)
        }
    }
    LUMAEOutlineFrame {
        anchors.fill: parent
        radius: card.cornerRadius
        lineColor: card.outlineColor
        lineOpacity: card.outlineOpacity
        lineWidth: card.outlineWidth
    }
}
