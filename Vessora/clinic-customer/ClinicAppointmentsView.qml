import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// The appointments screen: upcoming and past appointments; staff confirm, move by a day and
// complete, customers cancel and can book a new visit.
ClinicScreenFrame {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property ClinicAppointmentsController controller: ClinicAppointmentsController {
        clinic: view.clinic
        context: view.store.context
    }

    title: qsTrId("clinic.appt.nav_title")
    identifier: "clinicAppointmentsScreen"
    badge: controller.badgeText
    heading: qsTrId(controller.titleKey)
    subtitle: qsTrId(controller.subtitleKey)

    StackView.onActivating: controller.reload()

    Component {
        id: bookingScreen
        ClinicBookingView {}
    }

    LUMAESegmentedControl {
        objectName: "appointmentsSegment"
        Accessible.name: qsTrId("clinic.appt.a11y.segment")
        titles: [qsTrId("clinic.appt.segment_upcoming"), qsTrId("clinic.appt.segment_past")]
        current: view.controller.segment
        onChosen: index => view.controller.segment = index
    }

    LUMAEButton {
        id: bookNew
        objectName: "appointmentsBookNewButton"
        focusRadius: height / 2
        visible: !view.controller.staffViewer
        Layout.fillWidth: true
        implicitHeight: implicitContentHeight + 2 * LUMAESpacing.medium
        text: qsTrId("clinic.appt.book_new")
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: {
            const stack = view.StackView.view as LUMAENavigationStack
            if (stack)
                stack.show(bookingScreen, { store: view.store, clinic: view.clinic })
        }
        contentItem: Item {
            implicitHeight: children[0].implicitHeight
            Row {
                anchors.centerIn: parent
                spacing: LUMAESpacing.small
                LUMAESymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "calendar.badge.plus"
                    pointSize: 15
                    color: LUMAEPalette.onAccent
                }
                LUMAEText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: bookNew.text
                    font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                    color: LUMAEPalette.onAccent
                }
            }
        }
        background: Rectangle {
            radius: height / 2
            color: LUMAEPalette.plumFixed
            opacity: bookNew.down ? 0.8 : 1
        }
    }

    LUMAEEmptyStateCard {
        objectName: "appointmentsEmpty"
        visible: view.controller.appointments.count === 0
        artwork: "LUMAEEmptyNoAppointments"
        title: qsTrId(view.controller.emptyTitleKey)
        message: qsTrId("clinic.appt.empty")
    }

    rows: view.controller.appointments
    row: LUMAECardSurface {
        id: card
        x: view.columnX
        width: view.columnWidth
        required property string key
        required property string identifier
        required property string titleKey
        required property string customerLine
        required property string statusKey
        required property bool statusHighlighted
        required property string when
        required property string roomName
        required property string clinicianName
        required property string notes
        required property bool notesCut
        required property string spokenSubject
        required property bool showConfirm
        required property bool showReschedule
        required property bool showComplete
        required property bool showCancel
        required property bool showStaffActions

        objectName: identifier
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.small

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: LUMAESpacing.xxxSmall
                ClinicSectionTitle { text: qsTrId(card.titleKey) }
                LUMAEText {
                    visible: card.customerLine.length > 0
                    Layout.fillWidth: true
                    text: card.customerLine
                    wrapMode: Text.Wrap
                    font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                    color: LUMAEPalette.ink
                }
            }
            ClinicStatusPill {
                Layout.alignment: Qt.AlignTop
                text: qsTrId(card.statusKey)
                highlighted: card.statusHighlighted
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: LUMAESpacing.medium
            ClinicIconLabel { symbol: "clock"; text: card.when }
            ClinicIconLabel { symbol: "door.left.hand.open"; text: card.roomName }
        }
        ClinicIconLabel {
            Layout.fillWidth: true
            symbol: "stethoscope"
            text: card.clinicianName
        }
        LUMAEText {
            visible: card.notes.length > 0
            Layout.fillWidth: true
            text: card.notes
            wrapMode: Text.Wrap
            font: LUMAEType.caption
            color: LUMAEPalette.inkNote
        }
        // Notes too long for the card end in an ellipsis; the whole opens read-only in a sheet.
        LUMAETextButton {
            objectName: "appointmentShowWholeNotes"
            visible: card.notesCut
            text: qsTrId("common.show_whole_note")
            font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
            onClicked: view.controller.showWholeNotes(card.key)
        }
        Rectangle {
            visible: card.showStaffActions
            Layout.fillWidth: true
            implicitHeight: 1
            color: LUMAEPalette.divider
        }
        LUMAEChipFlowLayout {
            visible: card.showStaffActions
            Layout.fillWidth: true
            horizontalSpacing: LUMAESpacing.small
            verticalSpacing: LUMAESpacing.small
            LUMAEPillButton {
                objectName: "apptConfirm-" + card.key
                Accessible.description: card.spokenSubject
                visible: card.showConfirm
                filled: true
                text: qsTrId("clinic.appt.action.confirm")
                onClicked: view.controller.startAction(card.key, "confirm")
            }
            LUMAEPillButton {
                objectName: "apptReschedule-" + card.key
                Accessible.description: card.spokenSubject
                visible: card.showReschedule
                text: qsTrId("clinic.appt.action.reschedule")
                onClicked: view.controller.startAction(card.key, "reschedule")
            }
            LUMAEPillButton {
                objectName: "apptComplete-" + card.key
                Accessible.description: card.spokenSubject
                visible: card.showComplete
                text: qsTrId("clinic.appt.action.complete")
                onClicked: view.controller.startAction(card.key, "complete")
            }
        }
        LUMAETextButton {
            objectName: "apptCancel-" + card.key
            visible: card.showCancel
            Accessible.description: card.spokenSubject
            Layout.topMargin: LUMAESpacing.xxxSmall
            implicitHeight: Math.max(32, implicitContentHeight)
            text: qsTrId("clinic.appt.action.cancel")
            font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
            onClicked: view.controller.startAction(card.key, "cancel")
        }
    }

    ClinicWholeTextSheet { whole: view.controller.wholeText }
}
