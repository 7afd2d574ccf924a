import QtQuick
import QtQuick.Layouts
import Vessora.Design

// One section of the onboarding form: an optional copper header over a rounded card whose
// rows are the section's children. The header and the card are placed by bindings rather than
// by a column layout, so the card always takes its rows' height: a row that wraps while the
// form lays out (a long note at the card's width) changes that height too late for the
// layout's pass, and a layout would keep the card at its height from before the wrap.
Item {
    id: section
    property string header: ""
    default property alias rows: card.data
    Layout.fillWidth: true
    readonly property real cardTop: header.length > 0 ? headerText.implicitHeight + 7 : 0
    implicitHeight: cardTop + card.implicitHeight
    LUMAEText {
        id: headerText
        visible: section.header.length > 0
        x: LUMAESpacing.large
        width: section.width - LUMAESpacing.large
        text: section.header
        font: LUMAEType.tracked(LUMAEType.weighted(LUMAEType.footnote, Font.Medium), 0.6)
        color: LUMAEPalette.copper
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        y: section.cardTop
        width: section.width
        height: card.implicitHeight
        radius: LUMAERadius.button
        color: LUMAEPalette.cardTranslucent
        border.width: 1
        border.color: LUMAEPalette.outline
        ColumnLayout {
            id: card
            width: parent.width
            spacing: 0
        }
    }
}
