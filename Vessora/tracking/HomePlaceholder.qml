import QtQuick
import Vessora.Core
import Vessora.Design

// Stands in for a screen of the home shell that the app has not handed in.
Rectangle {
    id: root
    color: LUMAEPalette.background

    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * LUMAESpacing.xxLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font: LUMAEType.serif(LUMAEType.title3)
        color: LUMAEPalette.plum
        text: qsTrId("home.placeholder")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
