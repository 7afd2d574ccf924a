import QtQuick
import Vessora.Design

// A short disclaimer that the journal is no medical advice, for the layouts of the Today
// screen, onboarding and the package screen. It wraps to as many lines as it needs.
Item {
    id: note
    objectName: "wellnessNote"

    // Tints the icon and the text; without one they take the secondary colour.
    property var color: undefined
    readonly property color tint: color !== undefined && color !== null
                                  ? color : LUMAEPalette.inkTertiary

    implicitWidth: icon.width + 6 + label.implicitWidth
    implicitHeight: Math.max(icon.height, label.implicitHeight)

    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    LUMAESymbol {
        id: icon
        y: 1
        name: "info.circle"
        pointSize: 11
        color: note.tint
    }
    LUMAEText {
        id: label
        x: icon.width + 6
        width: Math.max(0, note.width - x)
        wrapMode: Text.WordWrap
        text: qsTrId("wellness.disclaimer")
        font: LUMAEType.caption
        color: note.tint
    }
}
