import QtQuick
import QtQuick.Layouts
import Vessora.Design

// One section of the onboarding form: an optional copper header over a rounded card whose
// rows are the section's children.
ColumnLayout {
    id: section
    property string header: ""
    default property alias rows: card.data
    Layout.fillWidth: true
    spacing: 7
    Text {
        visible: section.header.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: LUMAESpacing.large
        text: section.header
        font: LUMAEType.tracked(LUMAEType.weighted(LUMAEType.footnote, Font.Medium), 0.6)
        color: LUMAEPalette.copper
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight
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
