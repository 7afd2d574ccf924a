import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.ClinicCustomer
import Vessora.ClinicStaff

// A new clinic reminder: kind, title, detail and due day. Save (enabled once the title has
// text) adds it and closes the sheet after the refresh; a refusal keeps the sheet as it is.
StaffSheetFrame {
    id: sheet
    required property ClinicRemindersController controller

    title: qsTrId("clinic.reminder.add_title")
    identifier: "addClinicReminderSheet"
    cancelIdentifier: "addReminderCancel"
    onCancelClicked: controller.closeAddSheet()

    LUMAECardSurface {
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.smallMedium
        ClinicFormLabel { text: qsTrId("clinic.reminder.kind_label") }
        StaffFilterChips {
            model: sheet.controller.newKindChips
            onPicked: key => sheet.controller.pickNewKind(key)
        }
        ClinicFieldChrome {
            objectName: "newReminderTitle"
            Layout.fillWidth: true
            placeholderText: qsTrId("clinic.reminder.title_placeholder")
            text: sheet.controller.newTitle
            onTextEdited: sheet.controller.newTitle = text
        }
        ClinicNotesField {
            objectName: "newReminderDetail"
            Layout.fillWidth: true
            minimumLines: 2
            maximumLines: 4
            placeholderText: qsTrId("clinic.reminder.detail_placeholder")
            text: sheet.controller.newDetail
            onTextChanged: if (text !== sheet.controller.newDetail) sheet.controller.newDetail = text
        }
        // The due day, moved a day at a time.
        RowLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.small
            Text {
                Layout.fillWidth: true
                text: qsTrId("clinic.reminder.due_label")
                font: LUMAEType.body
                color: LUMAEPalette.ink
            }
            component DayStep: Item {
                id: step
                property string symbol
                property string label
                signal clicked()
                implicitWidth: 36
                implicitHeight: 36
                Accessible.role: Accessible.Button
                Accessible.name: label
                Accessible.onPressAction: step.clicked()
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.2)
                }
                LUMAESymbol {
                    anchors.centerIn: parent
                    name: step.symbol
                    pointSize: 13
                    color: LUMAEPalette.plumFixed
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: step.clicked()
                }
            }
            DayStep {
                objectName: "newReminderDueEarlier"
                symbol: "lumae-icon-chevron-left"
                label: qsTrId("clinic.reminder.due_earlier")
                onClicked: sheet.controller.shiftNewDueDate(-1)
            }
            Text {
                objectName: "newReminderDue"
                text: sheet.controller.newDueText
                font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                color: LUMAEPalette.ink
            }
            DayStep {
                objectName: "newReminderDueLater"
                symbol: "chevron.right"
                label: qsTrId("clinic.reminder.due_later")
                onClicked: sheet.controller.shiftNewDueDate(1)
            }
        }
        PrimaryActionStyle {
            objectName: "newReminderSave"
            text: qsTrId("common.save")
            enabled: sheet.controller.canSave
            onClicked: sheet.controller.startSave()
        }
    }
}
