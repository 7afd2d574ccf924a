import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// The exam calendar: today and the next nine days; for the chosen day the scheduled exams and
// the day's exam slots with their open or booked state. Nothing here books or changes anything.
ClinicScreenFrame {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property ClinicExamCalendarController controller: ClinicExamCalendarController {
        clinic: view.clinic
        context: view.store.context
    }

    title: qsTrId("clinic.examcal.nav_title")
    identifier: "clinicExamCalendarScreen"
    badge: qsTrId("clinic.examcal.badge")
    heading: qsTrId("clinic.examcal.title")
    subtitle: qsTrId("clinic.examcal.subtitle")

    Component.onCompleted: controller.appear()

    Flickable {
        Layout.fillWidth: true
        implicitHeight: strip.implicitHeight + 2 * LUMAESpacing.xxxSmall
        contentWidth: strip.implicitWidth
        LUMAEWheelScroll.horizontal: true
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: strip
            y: LUMAESpacing.xxxSmall
            spacing: LUMAESpacing.small
            Repeater {
                model: view.controller.days
                delegate: LUMAEButton {
                    id: chip
                    required property string key
                    required property string identifier
                    required property string weekday
                    required property string day
                    required property string spokenName
                    required property bool selected
                    required property bool hasExams

                    objectName: identifier
                    width: 52
                    height: 68
                    Accessible.name: spokenName
                    Accessible.checkable: true
                    Accessible.checked: selected
                    Accessible.selected: selected
                    readonly property color ink: selected ? LUMAEPalette.onAccent : LUMAEPalette.ink

                    onClicked: view.controller.selectDay(chip.key)
                    Rectangle {
                        anchors.fill: parent
                        radius: LUMAERadius.card
                        color: chip.selected ? LUMAEPalette.plumFixed : LUMAEPalette.cardChip
                        border.width: chip.selected ? 0 : 1
                        border.color: LUMAEPalette.fieldOutline
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: LUMAESpacing.xxSmall
                        LUMAEText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: chip.weekday
                            font: LUMAEType.caption2
                            color: chip.ink
                        }
                        LUMAEText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: chip.day
                            font: LUMAEType.sectionTitle
                            color: chip.ink
                        }
                        Rectangle {
                            objectName: "examDayDot"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 5
                            height: 5
                            radius: 2.5
                            color: !chip.hasExams ? "transparent" : chip.selected ? LUMAEPalette.onAccent : LUMAEPalette.plumFixed
                        }
                    }
                }
            }
        }
    }

    // The scheduled exams' card: its head here, the exams the screen's rows.
    rowsCardHead: [
        ClinicSectionTitle {
            objectName: "examScheduledTitle"
            text: view.controller.scheduledTitle
        },
        LUMAEText {
            objectName: "examNoExams"
            visible: view.controller.exams.count === 0
            Layout.fillWidth: true
            text: qsTrId("clinic.examcal.no_exams")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            wrapMode: Text.WordWrap
            font: LUMAEType.footnote
            color: LUMAEPalette.ink
        }
    ]
    rowSpacing: LUMAESpacing.smallMedium
    rows: view.controller.exams
    row: Rectangle {
        id: exam
        required property string key
        required property string time
        required property string titleKey
        required property string detail
        required property string customerName
        required property string statusKey
        required property bool statusHighlighted
        required property string spoken

        objectName: "examRow-" + key
        // The exam reads as one line: time, service, clinician, room, customer and status.
        Accessible.role: Accessible.StaticText
        Accessible.name: spoken
        x: view.cardRowX
        width: view.cardRowWidth
        implicitHeight: examRow.implicitHeight + 2 * LUMAESpacing.smallMedium
        radius: LUMAERadius.button
        color: LUMAEPalette.insetFill
        RowLayout {
            id: examRow
            x: LUMAESpacing.smallMedium
            y: LUMAESpacing.smallMedium
            width: parent.width - 2 * LUMAESpacing.smallMedium
            spacing: LUMAESpacing.smallMedium
            // The time column is 52 wide whatever the time's length, so the rows'
            // second columns line up; a longer time ("10:30 AM") stays on one line, set a
            // little smaller to fit.
            LUMAEText {
                Layout.preferredWidth: 52
                Layout.minimumWidth: 52
                Layout.maximumWidth: 52
                Layout.alignment: Qt.AlignTop
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: LUMAEType.caption2.pixelSize
                text: exam.time
                font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                color: LUMAEPalette.plum
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId(exam.titleKey)
                    wrapMode: Text.WordWrap
                    font: LUMAEType.weighted(LUMAEType.subheadline, Font.Medium)
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: exam.detail
                    wrapMode: Text.WordWrap
                    font: LUMAEType.caption
                    color: LUMAEPalette.ink
                }
                LUMAEText {
                    objectName: "examCustomer"
                    visible: exam.customerName.length > 0
                    Layout.fillWidth: true
                    text: exam.customerName
                    font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                    color: LUMAEPalette.ink
                }
            }
            ClinicStatusPill {
                Layout.alignment: Qt.AlignTop
                text: qsTrId(exam.statusKey)
                highlighted: exam.statusHighlighted
                Accessible.ignored: true
            }
        }
    }

    trailing: [
        LUMAECardSurface {
            cornerRadius: LUMAERadius.large
            padding: LUMAESpacing.large
            spacing: LUMAESpacing.smallMedium
            RowLayout {
                Layout.fillWidth: true
                ClinicSectionTitle { text: qsTrId("clinic.examcal.slots_title") }
                LUMAEExampleBadge { text: qsTrId("packages.sample_tag") }
            }
            Repeater {
                model: view.controller.examSlots
                delegate: RowLayout {
                    id: slotRow
                    required property string key
                    required property string time
                    required property string clinicianName
                    required property string roomName
                    required property string statusKey
                    required property bool available
                    required property string spoken

                    objectName: "examSlot-" + key
                    // The slot reads as one line: time, clinician, room and whether it is free.
                    Accessible.role: Accessible.StaticText
                    Accessible.name: spoken
                    Layout.fillWidth: true
                    Layout.topMargin: LUMAESpacing.xxSmall
                    Layout.bottomMargin: LUMAESpacing.xxSmall
                    LUMAEText {
                        Layout.preferredWidth: 52
                        Layout.minimumWidth: 52
                        Layout.maximumWidth: 52
                        // One line, fitted to the column like the exams' times above.
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: LUMAEType.caption2.pixelSize
                        text: slotRow.time
                        font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                        color: LUMAEPalette.plum
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: LUMAESpacing.xxxSmall
                        LUMAEText {
                            Layout.fillWidth: true
                            text: slotRow.clinicianName
                            font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
                            color: LUMAEPalette.ink
                        }
                        LUMAEText {
                            Layout.fillWidth: true
                            text: slotRow.roomName
                            font: LUMAEType.caption
                            color: LUMAEPalette.inkAside
                        }
                    }
                    ClinicStatusPill {
                        text: qsTrId(slotRow.statusKey)
                        highlighted: slotRow.available
                        Accessible.ignored: true
                    }
                }
            }
        }
    ]
}
