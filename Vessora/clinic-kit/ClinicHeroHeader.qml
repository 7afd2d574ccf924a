import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The header at the top of every customer clinic screen: the brand row with its badge, the
// serif title and the subtitle, which wraps and never truncates. No card of its own.
Column {
    id: header
    property string badge
    property string title
    property string subtitle
    // The title is read out as a heading (the sheets' look-alike titles are not).
    property bool titleIsHeading: true

    // A column of positioned items rather than a layout: the title and the subtitle wrap at the
    // header's width, and a positioner places each below the other's final height however late
    // the width arrives (a sheet gets its width only as it opens).
    Layout.fillWidth: true
    spacing: LUMAESpacing.xSmall

    ClinicBrandRow {
        badge: header.badge
    }
    LUMAEText {
        objectName: "clinicHeroTitle"
        width: header.width
        text: header.title
        wrapMode: Text.WordWrap
        font: LUMAEType.screenTitle
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.2 + 5.2
        color: LUMAEPalette.plum
        Accessible.role: header.titleIsHeading ? Accessible.Heading : Accessible.StaticText
        Accessible.name: text
    }
    LUMAEText {
        objectName: "clinicHeroSubtitle"
        width: header.width
        text: header.subtitle
        wrapMode: Text.WordWrap
        font: LUMAEType.detail
        color: LUMAEPalette.inkSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
