import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A row of an onboarding section: a symbol and a wrapping text beside it, the symbol centred on
// the text. Placed by bindings, not by a row layout: the text wraps at the card's own width, and
// a layout would not hear of the height that wrapping gives while it lays out, leaving the
// symbol where the text's first, unwrapped height put it.
Item {
    id: row
    property alias symbol: glyph.name
    property alias text: label.text
    Layout.fillWidth: true
    implicitHeight: Math.max(glyph.height, label.implicitHeight) + 2 * LUMAESpacing.medium
    LUMAESymbol {
        id: glyph
        x: LUMAESpacing.large
        y: Math.round((row.height - height) / 2)
        pointSize: 17
        color: LUMAEPalette.plum
    }
    LUMAEText {
        id: label
        x: glyph.x + glyph.width + LUMAESpacing.medium
        y: Math.round((row.height - height) / 2)
        width: Math.max(0, (row.parent ? row.parent.width : row.width) - x - LUMAESpacing.large)
        wrapMode: Text.WordWrap
        font: LUMAEType.body
        color: LUMAEPalette.ink
    }
}
