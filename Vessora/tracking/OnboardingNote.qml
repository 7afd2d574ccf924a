import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A secondary note in an onboarding section (footnote unless the page says otherwise).
Text {
    Layout.fillWidth: true
    Layout.margins: LUMAESpacing.large
    Layout.topMargin: LUMAESpacing.medium
    Layout.bottomMargin: LUMAESpacing.medium
    wrapMode: Text.WordWrap
    font: LUMAEType.footnote
    color: LUMAEPalette.inkIntro
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text.length === 0
}
