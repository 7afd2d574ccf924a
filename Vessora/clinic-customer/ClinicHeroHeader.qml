import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The header at the top of every customer clinic screen: the brand row with its badge, the
// serif title and the subtitle, which wraps and never truncates. No card of its own.
ColumnLayout {
    id: header
    property string badge
    property string title
    property string subtitle
    // The title is read out as a heading (the sheets' look-alike titles are not).
    property bool titleIsHeading: true

    Layout.fillWidth: true
    spacing: LUMAESpacing.xSmall

    ClinicBrandRow {
        badge: header.badge
    }
    Text {
        objectName: "clinicHeroTitle"
        Layout.fillWidth: true
        text: header.title
        wrapMode: Text.WordWrap
        font: LUMAEType.screenTitle
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.2 + 5.2
        color: LUMAEPalette.plum
        Accessible.role: header.titleIsHeading ? Accessible.Heading : Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "clinicHeroSubtitle"
        Layout.fillWidth: true
        text: header.subtitle
        wrapMode: Text.WordWrap
        font: LUMAEType.detail
        color: LUMAEPalette.inkSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
