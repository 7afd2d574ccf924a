import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A symbol and a text on one line (the text wraps), as the clinic cards show a clinician, a
// room or a note.
RowLayout {
    id: label
    property string symbol
    property string text
    property font font: LUMAEType.caption
    property color color: LUMAEPalette.ink

    spacing: LUMAESpacing.xSmall
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    LUMAESymbol {
        Layout.alignment: Qt.AlignTop
        name: label.symbol
        pointSize: label.font.pixelSize
        color: label.color
        Accessible.ignored: true
    }
    LUMAEText {
        Layout.fillWidth: true
        text: label.text
        wrapMode: Text.WordWrap
        font: label.font
        color: label.color
    }
}
