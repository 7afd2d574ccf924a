import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// Asked when the daily log sheet is closed with edits that are not saved: save them, discard
// them, or keep editing (rejected). Escape and a tap outside the dialog keep editing. The save
// button holds the keyboard focus when it opens; Tab moves between the three answers.
Dialog {
    id: dialog
    objectName: "dailyLogCloseDialog"
    signal saveChosen()
    signal discardChosen()

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * LUMAESpacing.xxxLarge : implicitWidth, 340)
    padding: LUMAESpacing.xLarge
    // Read by accessibility clients as the dialog's name; drawn below, not in a header.
    title: qsTrId("log.unsaved.title")

    Overlay.modal: Rectangle { color: LUMAEPalette.modalScrim }
    background: Rectangle {
        radius: LUMAERadius.card
        color: LUMAEPalette.card
        border.color: LUMAEPalette.outlineFirm
        border.width: 1
    }
    header: Item {}
    // Every opening starts on the save button, whichever answer had the focus the last time.
    onAboutToShow: saveButton.focus = true

    // A full-width answer drawn as its title alone; a soft press, a focus ring from the keyboard.
    component TextChoice: LUMAEButton {
        id: choice
        property string title
        property color tint: LUMAEPalette.plum
        Layout.fillWidth: true
        implicitHeight: label.implicitHeight + 2 * LUMAESpacing.medium
        text: title
        focusRadius: LUMAERadius.button
        LUMAEText {
            id: label
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: choice.title
            font: LUMAEType.headline
            color: choice.tint
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: LUMAESpacing.smallMedium
        LUMAEText {
            objectName: "dailyLogCloseTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("log.unsaved.title")
            font: LUMAEType.weighted(LUMAEType.compactTitle, Font.DemiBold)
            color: LUMAEPalette.plum
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        LUMAEText {
            objectName: "dailyLogCloseMessage"
            Layout.fillWidth: true
            Layout.bottomMargin: LUMAESpacing.small
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("log.unsaved.message")
            font: LUMAEType.label
            color: LUMAEPalette.ink
        }
        LUMAEPrimaryPillButton {
            id: saveButton
            objectName: "dailyLogCloseSave"
            focus: true
            title: qsTrId("log.save_checkin")
            onAction: {
                dialog.close()
                dialog.saveChosen()
            }
        }
        TextChoice {
            objectName: "dailyLogCloseDiscard"
            title: qsTrId("log.unsaved.discard")
            tint: LUMAEPalette.error
            // The sheet closes first and hands the keyboard back to what opened it; closed
            // first, the question would hand it back into the sheet on its way out.
            onClicked: {
                dialog.discardChosen()
                dialog.close()
            }
        }
        TextChoice {
            objectName: "dailyLogCloseKeepEditing"
            title: qsTrId("log.unsaved.keep_editing")
            onClicked: dialog.reject()
        }
    }
}
