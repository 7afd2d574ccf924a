import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A row of an onboarding section: a symbol and a wrapping text beside it.
RowLayout {
    property alias symbol: glyph.name
    property alias text: label.text
    Layout.fillWidth: true
    Layout.margins: LUMAESpacing.large
    Layout.topMargin: LUMAESpacing.medium
    Layout.bottomMargin: LUMAESpacing.medium
    spacing: LUMAESpacing.medium
    LUMAESymbol {
        id: glyph
        pointSize: 17
        color: LUMAEPalette.plum
    }
    Text {
        id: label
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        font: LUMAEType.body
        color: LUMAEPalette.ink
    }
}
