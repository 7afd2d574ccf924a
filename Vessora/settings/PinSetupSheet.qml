import QtQuick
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
            LUMAEText {
                Layout.fillWidth: true
                text: qsTrId("settings.pin_sheet_title")
                font: LUMAEType.headline
                color: LUMAEPalette.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            LUMAEButton {
                objectName: "cancelPIN"
                implicitWidth: cancelLabel.implicitWidth
                implicitHeight: 34
                Accessible.name: cancelLabel.text
                onClicked: sheet.controller.cancel()
                LUMAEText {
                    id: cancelLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("common.cancel")
                    font: LUMAEType.body
                    color: LUMAEPalette.plum
                }
            }
        }
        LUMAEText {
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
        // The app's primary capsule, in the weight of every other primary pill.
        PrimaryActionStyle {
            objectName: "savePIN"
            enabled: sheet.controller.canSave
            text: qsTrId("settings.pin_save")
            Accessible.name: text
            onClicked: sheet.save()
        }
        LUMAEText {
            Layout.fillWidth: true
            text: sheet.controller.message
            font: LUMAEType.footnote
            color: LUMAEPalette.ink
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true }
    }
}
