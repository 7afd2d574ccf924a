import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.ClinicKit
import Vessora.ClinicStaff

// A new clinic reminder: kind, title, detail and due day. Save (enabled once the title has
// text) adds it and closes the sheet after the refresh; a refusal keeps the sheet as it is.
ClinicSheetFrame {
    id: sheet
    required property ClinicRemindersController controller

    title: qsTrId("clinic.reminder.add_title")
    identifier: "addClinicReminderSheet"
    paperGrain: false
    showsLily: false
    bottomInset: LUMAESpacing.xLarge
    closeText: qsTrId("common.cancel")
    closeIdentifier: "addReminderCancel"
    onCloseClicked: controller.closeAddSheet()

    LUMAECardSurface {
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.smallMedium
        ClinicFormLabel { text: qsTrId("clinic.reminder.kind_label") }
        StaffFilterChips {
            model: sheet.controller.newKindChips
            onPicked: key => sheet.controller.pickNewKind(key)
        }
        LUMAETextField {
            objectName: "newReminderTitle"
            Layout.fillWidth: true
            placeholderText: qsTrId("clinic.reminder.title_placeholder")
            text: sheet.controller.newTitle
            onTextEdited: sheet.controller.newTitle = text
        }
        LUMAETextArea {
            objectName: "newReminderDetail"
            Layout.fillWidth: true
            minimumLines: 2
            maximumLines: 4
            placeholderText: qsTrId("clinic.reminder.detail_placeholder")
            text: sheet.controller.newDetail
            onTextChanged: if (text !== sheet.controller.newDetail) sheet.controller.newDetail = text
        }
        // The due day: any day.
        RowLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.small
            LUMAEText {
                Layout.fillWidth: true
                text: qsTrId("clinic.reminder.due_label")
                elide: Text.ElideRight
                font: LUMAEType.body
                color: LUMAEPalette.ink
            }
            LUMAEText {
                objectName: "newReminderDue"
                text: sheet.controller.newDueText
                font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                color: LUMAEPalette.ink
            }
        }
        LUMAEDatePicker {
            objectName: "newReminderDuePicker"
            Layout.fillWidth: true
            idPrefix: "newReminderDueDay-"
            language: sheet.controller.context ? sheet.controller.context.language : AppLanguage.Vi
            selectedDay: sheet.controller.newDueDayKey
            onPicked: day => sheet.controller.pickNewDueDay(day)
        }
        PrimaryActionStyle {
            objectName: "newReminderSave"
            text: qsTrId("common.save")
            enabled: sheet.controller.canSave
            onClicked: sheet.controller.startSave()
        }
    }
}
