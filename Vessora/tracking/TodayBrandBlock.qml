import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The Today screen's brand block: the wordmark over the tagline, read as one element.
Column {
    id: root
    // An AppLanguage.
    property int language: AppLanguage.Vi
    readonly property string tagline: Localization.text("brand.tagline", language)

    spacing: LUMAESpacing.xxSmall
    Accessible.role: Accessible.StaticText
    Accessible.name: "LUMÁE · " + tagline

    LUMAESvgImage {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "LUMAEWordmark"
        fillMode: LUMAESvgImage.Fit
        color: LUMAEPalette.plum
        height: TrackingMetrics.wordmarkHeight(LUMAEType.textScale)
        width: height * 5
        Accessible.ignored: true
    }
    LUMAEText {
        objectName: "todayTagline"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.tagline
        color: LUMAEPalette.ink
        font: LUMAEType.tracked(LUMAEType.caption, 1.4)
        Accessible.ignored: true
    }
}
