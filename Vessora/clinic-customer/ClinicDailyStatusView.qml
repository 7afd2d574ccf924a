import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// The daily status check-in: energy and comfort, a symptoms note and sharing for customers;
// the shared check-ins of every customer for staff.
ClinicScreenFrame {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property ClinicDailyStatusController controller: ClinicDailyStatusController {
        clinic: view.clinic
        context: view.store.context
    }

    title: qsTrId("clinic.daily.nav_title")
    identifier: "clinicDailyStatusScreen"
    badge: controller.badgeText
    heading: qsTrId(controller.titleKey)
    subtitle: qsTrId(controller.subtitleKey)

    LUMAECardSurface {
        objectName: "dailyForm"
        visible: !view.controller.staffViewer
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.medium

        ClinicLevelSelector {
            objectName: "dailyEnergy"
            label: qsTrId("clinic.daily.energy_label")
            level: view.controller.energyLevel
            onChosen: level => view.controller.energyLevel = level
        }
        ClinicLevelSelector {
            objectName: "dailyComfort"
            label: qsTrId("clinic.daily.comfort_label")
            level: view.controller.comfortLevel
            onChosen: level => view.controller.comfortLevel = level
        }
        LUMAETextArea {
            objectName: "dailyClinicNoteField"
            minimumLines: 2
            maximumLines: 4
            placeholderText: qsTrId("clinic.daily.note_placeholder")
            text: view.controller.note
            onTextChanged: if (text !== view.controller.note) view.controller.note = text
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.medium
            ColumnLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.xxxSmall
                ClinicFormLabel { text: qsTrId("clinic.daily.share_toggle_title") }
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId("clinic.daily.share_toggle_desc")
                    wrapMode: Text.WordWrap
                    font: LUMAEType.caption2
                    color: LUMAEPalette.ink
                }
            }
            LUMAESwitch {
                objectName: "dailyClinicShareToggle"
                checked: view.controller.shareWithClinic
                Accessible.name: qsTrId("clinic.daily.share_toggle_title")
                onToggled: view.controller.shareWithClinic = checked
            }
        }
        ClinicIconLabel {
            objectName: "dailySavedBanner"
            visible: view.controller.savedBanner
            Layout.fillWidth: true
            symbol: "checkmark.circle.fill"
            text: qsTrId("clinic.daily.saved_banner")
            font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
            color: LUMAEPalette.plum
        }
        LUMAEText {
            objectName: "dailyError"
            visible: view.controller.message.shown
            Layout.fillWidth: true
            text: view.controller.message.shown ? qsTrId(view.controller.message.key) : ""
            wrapMode: Text.WordWrap
            font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
            color: LUMAEPalette.plum
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        PrimaryActionStyle {
            objectName: "dailyClinicSubmitButton"
            text: qsTrId("clinic.daily.submit")
            enabled: !view.controller.saving
            Accessible.name: text
            onClicked: view.controller.startSave()
        }
    }

    // The check-ins' card: its head here, the check-ins the screen's rows.
    rowsCardHead: [
        ClinicSectionTitle {
            objectName: "dailyFeedTitle"
            text: qsTrId(view.controller.feedTitleKey)
        },
        LUMAEText {
            objectName: "dailyEmpty"
            visible: view.controller.checkIns.count === 0
            Layout.fillWidth: true
            text: qsTrId("clinic.daily.empty")
            font: LUMAEType.footnote
            color: LUMAEPalette.ink
        }
    ]
    rowSpacing: LUMAESpacing.smallMedium
    rows: view.controller.checkIns
    row: Rectangle {
        id: checkIn
        required property int index
        required property string key
        required property string heading
        required property bool shared
        required property string pillKey
        required property string summary
        required property string note
        required property bool noteCut

        objectName: "dailyCheckIn-" + index
        x: view.cardRowX
        width: view.cardRowWidth
        implicitHeight: checkInColumn.implicitHeight + 2 * LUMAESpacing.medium
        radius: LUMAERadius.button
        color: LUMAEPalette.insetFill
        ColumnLayout {
            id: checkInColumn
            x: LUMAESpacing.medium
            y: LUMAESpacing.medium
            width: parent.width - 2 * LUMAESpacing.medium
            spacing: LUMAESpacing.xSmall
            RowLayout {
                Layout.fillWidth: true
                LUMAEText {
                    Layout.fillWidth: true
                    text: checkIn.heading
                    elide: Text.ElideRight
                    font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                    color: LUMAEPalette.plum
                }
                ClinicStatusPill {
                    objectName: "dailyCheckInPill"
                    text: qsTrId(checkIn.pillKey)
                    highlighted: checkIn.shared
                }
            }
            LUMAEText {
                Layout.fillWidth: true
                text: checkIn.summary
                font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                color: LUMAEPalette.ink
            }
            LUMAEText {
                visible: checkIn.note.length > 0
                Layout.fillWidth: true
                text: checkIn.note
                wrapMode: Text.Wrap
                font: LUMAEType.footnote
                color: LUMAEPalette.ink
            }
            // A note too long for the card ends in an ellipsis; the whole opens read-only in a sheet.
            LUMAETextButton {
                objectName: "dailyCheckInShowWholeNote"
                visible: checkIn.noteCut
                text: qsTrId("common.show_whole_note")
                font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                onClicked: view.controller.showWholeNote(checkIn.key)
            }
        }
    }

    ClinicWholeTextSheet { whole: view.controller.wholeText }
}
