import QtQuick
import Vessora.Design

// A small plum label, not interactive.
Rectangle {
    id: root
    property string title
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: LUMAERadius.tag
    color: LUMAEPalette.brandPlum
    Accessible.role: Accessible.StaticText
    Accessible.name: title
    LUMAEText {
        id: label
        anchors.centerIn: parent
        text: root.title
        color: LUMAEPalette.onAccent
        font: LUMAEType.weighted(LUMAEType.subheadline, Font.Medium)
    }
}
