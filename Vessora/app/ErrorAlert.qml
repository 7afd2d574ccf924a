import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Vessora.Core

// The one alert of the root: the store's error text under the brand word, with one button.
// However it closes (the button, Escape), `dismissed` follows.
Dialog {
    id: alert
    objectName: "errorAlert"
    property string message
    property string buttonTitle
    signal dismissed()

    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 80 : 300, 300)
    padding: 0
    topPadding: 0
    onClosed: dismissed()

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

    background: Rectangle {
        radius: 16
        color: LUMAEPalette.card
        border.color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.5)
        border.width: 1
    }
    header: Item {}
    contentItem: Column {
        spacing: 0
        Column {
            width: parent.width
            padding: 20
            spacing: 6
            Text {
                objectName: "errorAlertTitle"
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: alert.title
                font.family: "Noto Serif"
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: LUMAEPalette.plum
            }
            Text {
                objectName: "errorAlertMessage"
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: alert.message
                font.family: "Noto Sans"
                font.pixelSize: 14
                color: LUMAEPalette.ink
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.4)
        }
        AbstractButton {
            id: okButton
            objectName: "errorAlertButton"
            width: parent.width
            height: 46
            Accessible.name: alert.buttonTitle
            onClicked: alert.close()
            contentItem: Text {
                text: alert.buttonTitle
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: "Noto Sans"
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: LUMAEPalette.plum
            }
            background: Rectangle {
                radius: 16
                color: okButton.down ? LUMAEPalette.alpha(LUMAEPalette.mauve, 0.2) : "transparent"
            }
        }
    }
}
