import QtQuick
import Vessora.Design
import QtQuick.Controls
import QtQuick.Controls.Basic
import Vessora.App

// The one alert of the root: the store's error text under the brand word, with one button, or
// two when `otherButtonTitle` is set. However it closes (a button, Escape), `dismissed` follows
// with how: RootController.Main or .Other for a button, .Closed otherwise.
Dialog {
    id: alert
    objectName: "errorAlert"
    property string message
    property string buttonTitle
    property string otherButtonTitle
    signal dismissed(int choice)
    property int closedBy: RootController.Closed

    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 80 : 300, 300)
    padding: 0
    topPadding: 0
    onClosed: {
        const choice = closedBy
        closedBy = RootController.Closed
        dismissed(choice)
    }
    // A screen reader names the alert's dialog by its text (it has no title bar to read).
    function nameForReader() { contentItem.parent.Accessible.name = message }
    onMessageChanged: nameForReader()
    Component.onCompleted: nameForReader()

    Overlay.modal: Rectangle { color: LUMAEPalette.modalScrim }

    background: Rectangle {
        radius: LUMAERadius.card
        color: LUMAEPalette.card
        border.color: LUMAEPalette.outlineFirm
        border.width: 1
    }
    header: Item {}
    contentItem: Column {
        spacing: 0
        Column {
            width: parent.width
            padding: LUMAESpacing.xLarge
            spacing: LUMAESpacing.xSmall
            LUMAEText {
                objectName: "errorAlertTitle"
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: alert.title
                font: LUMAEType.weighted(LUMAEType.compactTitle, Font.DemiBold)
                color: LUMAEPalette.plum
            }
            LUMAEText {
                objectName: "errorAlertMessage"
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: alert.message
                font: LUMAEType.label
                color: LUMAEPalette.ink
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: LUMAEPalette.controlEdge
        }
        AlertButton {
            objectName: "errorAlertButton"
            width: parent.width
            height: 46
            text: alert.buttonTitle
            onClicked: {
                alert.closedBy = RootController.Main
                alert.close()
            }
        }
        Rectangle {
            visible: alert.otherButtonTitle !== ""
            width: parent.width
            height: 1
            color: LUMAEPalette.controlEdge
        }
        AlertButton {
            objectName: "errorAlertOtherButton"
            visible: alert.otherButtonTitle !== ""
            width: parent.width
            height: 46
            text: alert.otherButtonTitle
            onClicked: {
                alert.closedBy = RootController.Other
                alert.close()
            }
        }
    }

    // The alert's full-width button: its title in the headline style, a soft fill while pressed.
    // The shared button underneath answers taps, keys and the screen reader's press alike.
    component AlertButton: LUMAEButton {
        id: button
        pressFeedback: false
        focusRadius: LUMAERadius.card
        contentItem: LUMAEText {
            text: button.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: LUMAEType.headline
            color: LUMAEPalette.plum
        }
        background: Rectangle {
            radius: LUMAERadius.card
            color: button.down ? LUMAEPalette.tintSoft : "transparent"
        }
    }
}
