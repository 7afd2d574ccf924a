import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.ClinicKit
import Vessora.ClinicStaff

// Changes one customer's pipeline status and staff notes. Save keeps the sheet open with what
// was typed when the store refuses the change, and says so.
ClinicSheetFrame {
    id: sheet
    required property CustomerStatusController controller

    title: qsTrId("clinic.crm.edit_title")
    identifier: "customerStatusEditSheet"
    paperGrain: false
    showsLily: false
    bottomInset: LUMAESpacing.xLarge
    closeText: qsTrId("common.cancel")
    closeIdentifier: "crmCancelButton"
    onCloseClicked: controller.cancelEdit()

    LUMAEText {
        Layout.fillWidth: true
        text: sheet.controller.editName
        wrapMode: Text.Wrap
        font: LUMAEType.sectionTitle
        color: LUMAEPalette.plum
    }
    LUMAECardSurface {
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.smallMedium
        ClinicFormLabel { text: qsTrId("clinic.crm.status_label") }
        StaffFilterChips {
            model: sheet.controller.statusChips
            onPicked: key => sheet.controller.pickStatus(key)
        }
        ClinicFormLabel {
            Layout.topMargin: LUMAESpacing.xxSmall
            text: qsTrId("clinic.crm.notes_label")
        }
        LUMAETextArea {
            objectName: "crmNotesField"
            Layout.fillWidth: true
            minimumLines: 3
            maximumLines: 6
            placeholderText: qsTrId("clinic.crm.notes_placeholder")
            text: sheet.controller.editNotes
            onTextChanged: if (text !== sheet.controller.editNotes) sheet.controller.editNotes = text
        }
        LUMAEText {
            objectName: "crmSaveError"
            visible: sheet.controller.message.shown
            Layout.fillWidth: true
            text: visible ? qsTrId(sheet.controller.message.key) : ""
            wrapMode: Text.Wrap
            font: LUMAEType.footnote
            color: LUMAEPalette.error
        }
        PrimaryActionStyle {
            objectName: "crmSaveButton"
            text: qsTrId("common.save")
            enabled: !sheet.controller.saving
            onClicked: sheet.controller.startSave()
        }
    }
}
