import QtQuick
import QtQuick.Layouts
import Vessora.Design

// One card of the settings page: a serif section title over the section's rows, 12 apart.
LUMAECardSurface {
    id: card
    property string title
    // Its place in the page's staggered entrance.
    property int appearIndex: 2
    cornerRadius: LUMAERadius.xLarge
    padding: LUMAESpacing.large
    spacing: LUMAESpacing.medium

    LUMAEText {
        Layout.fillWidth: true
        text: card.title
        font: LUMAEType.sectionTitle
        color: LUMAEPalette.plum
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    LUMAEAppear { target: card; index: card.appearIndex }
}
