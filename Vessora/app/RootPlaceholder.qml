import QtQuick
import Vessora.Core

// Stands in for the home shell and onboarding until the tracking screens exist.
Rectangle {
    color: LUMAEPalette.background

    Text {
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: "Noto Serif"
        font.pixelSize: 22
        color: LUMAEPalette.plum
        text: qsTrId("root.placeholder")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
