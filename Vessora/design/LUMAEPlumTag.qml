import QtQuick
import Vessora.Core
import Vessora.Design

// A small plum label, not interactive.
Rectangle {
    id: root
    property string title
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: 4
    color: LUMAEPalette.brandPlum
    Accessible.role: Accessible.StaticText
    Accessible.name: title
    Text {
        id: label
        anchors.centerIn: parent
        text: root.title
        color: "white"
        font.family: "Noto Sans"
        font.pixelSize: 15
        font.weight: Font.Medium
    }
}
