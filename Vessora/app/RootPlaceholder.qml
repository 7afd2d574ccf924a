import QtQuick
import Vessora.Design
import Vessora.Core

// Stands in for the home shell and onboarding until the tracking screens exist.
Rectangle {
    color: LUMAEPalette.background

    Text {
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font: LUMAEType.serif(LUMAEType.title2)
        color: LUMAEPalette.plum
        text: qsTrId("root.placeholder")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
