import QtQuick
import Vessora.Design

// A small deep-plum capsule label.
Rectangle {
    id: root
    property string text
    implicitWidth: label.implicitWidth + 20
    implicitHeight: Math.max(20, label.implicitHeight + 4)
    radius: height / 2
    color: LUMAEPalette.plumDeep
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    LUMAEText {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: LUMAEPalette.onAccent
        font: LUMAEType.eyebrow
    }
}
