import QtQuick
import Vessora.Design

// A small capsule label: the text on a faint mauve capsule, or white on deep plum when
// highlighted. At least 20 high, as wide as its text.
Rectangle {
    id: pill
    property string text
    property bool highlighted: false

    implicitWidth: label.implicitWidth + 2 * LUMAESpacing.smallMedium
    implicitHeight: Math.max(20, label.implicitHeight)
    radius: height / 2
    color: highlighted ? LUMAEPalette.plumDeep : LUMAEPalette.tintFill

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text.length === 0

    LUMAEText {
        id: label
        anchors.centerIn: parent
        text: pill.text
        font: LUMAEType.eyebrow
        color: pill.highlighted ? LUMAEPalette.onAccent : LUMAEPalette.ink
    }
}
