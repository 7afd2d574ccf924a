import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design
import Vessora.Settings

// The PIN set-up sheet: a new six-digit PIN typed twice, saved through the journal store.
// Every way out (save, cancel, a tap outside, Escape) empties both fields. The first field
// has the keyboard when the sheet opens; Return or Enter saves once the save is allowed.
LUMAESheet {
    id: sheet
    objectName: "pinSetupSheet"

    required property PinSetupController controller

    function save() {
        if (sheet.controller.canSave)
            sheet.controller.save()
    }

    title: qsTrId("settings.pin_sheet_title")
    shown: controller.shown
    onDismissed: controller.dismissed()
    initialFocusItem: createField

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: LUMAESpacing.xLarge
        spacing: LUMAESpacing.medium
        Keys.onReturnPressed: sheet.save()
        Keys.onEnterPressed: sheet.save()
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTrId("settings.pin_sheet_title")
                font: LUMAEType.headline
                color: LUMAEPalette.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AbstractButton {
                objectName: "cancelPIN"
                implicitWidth: cancelLabel.implicitWidth
                implicitHeight: 34
                Accessible.name: cancelLabel.text
                onClicked: sheet.controller.cancel()
                LUMAEFocusRing {
                    pressKeys: true
                    onActivated: sheet.controller.cancel()
                }
                Text {
                    id: cancelLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("common.cancel")
                    font: LUMAEType.body
                    color: LUMAEPalette.plum
                }
            }
        }
        Text {
            Layout.topMargin: LUMAESpacing.small
            text: qsTrId("settings.pin_sheet_section")
            font: LUMAEType.footnote
            color: LUMAEPalette.inkSectionLabel
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: fields.implicitHeight
            radius: LUMAERadius.button
            color: LUMAEPalette.card
            ColumnLayout {
                id: fields
                width: parent.width
                spacing: 0
                LUMAEPinField {
                    id: createField
                    objectName: "settingsCreatePIN"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("settings.pin_create")
                    background: null
                    padding: LUMAESpacing.medium
                    text: sheet.controller.pin
                    onTextEdited: sheet.controller.pin = text
                }
                SettingsHairline {}
                LUMAEPinField {
                    objectName: "settingsConfirmPIN"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("settings.pin_confirm")
                    background: null
                    padding: LUMAESpacing.medium
                    text: sheet.controller.confirmation
                    onTextEdited: sheet.controller.confirmation = text
                }
            }
        }
        AbstractButton {
            objectName: "savePIN"
            Layout.fillWidth: true
            implicitHeight: 48
            enabled: sheet.controller.canSave
            Accessible.name: saveLabel.text
            onClicked: sheet.save()
            LUMAEFocusRing {
                cornerRadius: parent.height / 2
                pressKeys: true
                onActivated: sheet.save()
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: LUMAEPalette.plumFixed
                opacity: parent.enabled ? (parent.down ? 0.8 : 1) : 0.38
            }
            Text {
                id: saveLabel
                anchors.centerIn: parent
                text: qsTrId("settings.pin_save")
                font: LUMAEType.headline
                color: LUMAEPalette.onAccent
            }
        }
        Text {
            Layout.fillWidth: true
            text: sheet.controller.message
            font: LUMAEType.footnote
            color: LUMAEPalette.ink
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true }
    }
}
