import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A secondary note in an onboarding section (footnote unless the page says otherwise). The
// note wraps at the card's own width, not at the width the card's layout hands it: a layout
// does not hear of a height that changes while it lays out, so a long note (the reminder note
// in Vietnamese) would keep the height of one line and run out of its card.
Item {
    id: noteRow
    property alias text: note.text
    property alias font: note.font
    Layout.fillWidth: true
    implicitHeight: note.implicitHeight + 2 * LUMAESpacing.medium
    LUMAEText {
        id: note
        x: LUMAESpacing.large
        y: LUMAESpacing.medium
        width: Math.max(0, (noteRow.parent ? noteRow.parent.width : noteRow.width) - 2 * LUMAESpacing.large)
        wrapMode: Text.WordWrap
        font: LUMAEType.footnote
        color: LUMAEPalette.inkIntro
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: text.length === 0
    }
}
