import QtQuick
import Vessora.Design

// Hides the app's content whenever the window is not active: the page background with the
// wordmark and a closed shield. It takes every touch while shown.
Rectangle {
    id: cover
    objectName: "privacyCover"
    color: LUMAEPalette.background

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        spacing: LUMAESpacing.mediumLarge
        LUMAEWordmark {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 36
            width: 150
        }
        LUMAESymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "lock.shield.fill"
            pointSize: 20
            color: LUMAEPalette.plumFixed
        }
    }
}
