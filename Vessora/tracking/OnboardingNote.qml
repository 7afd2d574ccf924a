import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A secondary note in an onboarding section (footnote unless the page says otherwise). The
// note's height follows its wrapped lines at the card's width, so a long note (the reminder
// note in Vietnamese) stays inside its card.
Item {
    property alias text: note.text
    property alias font: note.font
    Layout.fillWidth: true
    implicitHeight: note.implicitHeight + 2 * LUMAESpacing.medium
    Text {
        id: note
        x: LUMAESpacing.large
        y: LUMAESpacing.medium
        width: parent.width - 2 * LUMAESpacing.large
        wrapMode: Text.WordWrap
        font: LUMAEType.footnote
        color: LUMAEPalette.inkIntro
    }
}
