import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicStaff

// The clinic reminders: the outcome of the last notification request, kind chips, the add
// button, and one card per reminder with its done toggle and, while open, the notification
// request. The add sheet lies over the screen while it is open.
Item {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property ClinicRemindersController controller: ClinicRemindersController {
        clinic: view.clinic
        store: view.store
        context: view.store.context
    }

    // The page pushed on the stack, named as its frame.
    Accessible.role: Accessible.Pane
    Accessible.name: frame.title

    ClinicScreenFrame {
        id: frame
        anchors.fill: parent
        page: view
        title: qsTrId("clinic.reminder.nav_title")
        identifier: "clinicRemindersScreen"
        topInset: LUMAESpacing.small
        bottomInset: 76
        badge: qsTrId("packages.example_badge")
        heading: qsTrId("clinic.reminder.title")
        subtitle: qsTrId("clinic.reminder.subtitle")

        Rectangle {
            objectName: "reminderNotificationNote"
            visible: view.controller.notificationNote.length > 0
            Layout.fillWidth: true
            implicitHeight: noteRow.implicitHeight + 2 * LUMAESpacing.smallMedium
            radius: LUMAERadius.field
            color: LUMAEPalette.tintSoft
            RowLayout {
                id: noteRow
                x: LUMAESpacing.smallMedium
                y: LUMAESpacing.smallMedium
                width: parent.width - 2 * LUMAESpacing.smallMedium
                spacing: LUMAESpacing.xSmall
                LUMAESymbol {
                    name: "bell.badge"
                    pointSize: 12
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    objectName: "reminderNotificationNoteText"
                    Layout.fillWidth: true
                    text: view.controller.notificationNote
                    wrapMode: Text.Wrap
                    font: LUMAEType.caption
                    color: LUMAEPalette.plum
                }
            }
        }
        StaffFilterChips {
            model: view.controller.kindChips
            onPicked: key => view.controller.selectKind(key)
        }
        LUMAEButton {
            objectName: "addClinicReminderButton"
            Layout.fillWidth: true
            implicitHeight: addRow.implicitHeight + 2 * LUMAESpacing.medium
            Accessible.name: addText.text
            onClicked: view.controller.openAddSheet()
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: LUMAEPalette.plumFixed
            }
            Row {
                id: addRow
                anchors.centerIn: parent
                spacing: LUMAESpacing.xSmall
                LUMAESymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "plus.circle.fill"
                    pointSize: 15
                    color: LUMAEPalette.onAccent
                }
                LUMAEText {
                    id: addText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("clinic.reminder.add_button")
                    font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                    color: LUMAEPalette.onAccent
                }
            }
        }
        rows: view.controller.reminders
        row: LUMAECardSurface {
            id: card
            x: frame.columnX
            width: frame.columnWidth
            required property string key
            required property string toggleIdentifier
            required property string kindKey
            required property bool kindHighlighted
            required property string due
            required property string title
            required property string detail
            required property bool detailCut
            required property bool completed
            objectName: "reminderCard-" + key
            cornerRadius: LUMAERadius.large
            padding: LUMAESpacing.large
            spacing: LUMAESpacing.small
            RowLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.smallMedium
                LUMAEButton {
                    objectName: card.toggleIdentifier
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: mark.width
                    implicitHeight: mark.height
                    // A check box with its state, whatever role and state the button puts
                    // back when accessibility turns on.
                    readonly property int accessibleRole: Accessible.CheckBox
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: card.title
                    Accessible.checkable: true
                    checked: card.completed
                    Accessible.checked: checked
                    Accessible.onToggleAction: clicked()
                    hitMargin: LUMAESpacing.xSmall
                    onClicked: view.controller.startToggle(card.key)
                    LUMAESymbol {
                        id: mark
                        name: card.completed ? "checkmark.circle.fill" : "circle"
                        pointSize: 20
                        color: card.completed ? LUMAEPalette.plumFixed : LUMAEPalette.mauve
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.xxSmall
                    RowLayout {
                        Layout.fillWidth: true
                        ClinicStatusPill {
                            text: qsTrId(card.kindKey)
                            highlighted: card.kindHighlighted
                        }
                        Item { Layout.fillWidth: true }
                        LUMAEText {
                            text: card.due
                            font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                            color: LUMAEPalette.plum
                        }
                    }
                    LUMAEText {
                        id: reminderTitle
                        Layout.fillWidth: true
                        text: card.title
                        wrapMode: Text.Wrap
                        font.family: LUMAEType.subheadline.family
                        font.pixelSize: LUMAEType.subheadline.pixelSize
                        font.weight: Font.DemiBold
                        color: LUMAEPalette.plum
                        // A done reminder keeps its plum title, struck through in mauve: the
                        // same text laid out the same way, drawn struck in mauve underneath.
                        LUMAEText {
                            visible: card.completed
                            z: -1
                            anchors.fill: parent
                            text: reminderTitle.text
                            wrapMode: reminderTitle.wrapMode
                            font.family: reminderTitle.font.family
                            font.pixelSize: reminderTitle.font.pixelSize
                            font.weight: reminderTitle.font.weight
                            font.strikeout: true
                            color: LUMAEPalette.mauve
                            Accessible.ignored: true
                        }
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        text: card.detail
                        wrapMode: Text.Wrap
                        font: LUMAEType.caption
                        color: LUMAEPalette.ink
                    }
                    // A detail too long for the card ends in an ellipsis; the whole opens
                    // read-only in a sheet.
                    LUMAETextButton {
                        objectName: "reminderShowWholeDetail"
                        visible: card.detailCut
                        text: qsTrId("common.show_whole_note")
                        font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                        onClicked: view.controller.showWholeDetail(card.key)
                    }
                }
            }
            LUMAEButton {
                objectName: "reminderSchedule-" + card.key
                visible: !card.completed
                Layout.leftMargin: LUMAESpacing.xxxLarge
                implicitWidth: scheduleRow.implicitWidth
                implicitHeight: scheduleRow.implicitHeight + LUMAESpacing.xxSmall
                Accessible.name: scheduleText.text
                Accessible.description: card.title
                onClicked: view.controller.startSchedule(card.key)
                Row {
                    id: scheduleRow
                    spacing: LUMAESpacing.xxSmall
                    LUMAESymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "bell"
                        pointSize: 12
                        color: LUMAEPalette.plum
                    }
                    LUMAEText {
                        id: scheduleText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("clinic.reminder.schedule_local")
                        font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                        color: LUMAEPalette.plum
                    }
                }
            }
        }
    }

    LUMAESheet {
        objectName: "addClinicReminderSheetHost"
        title: qsTrId("clinic.reminder.add_title")
        shown: view.controller.showAddSheet
        onDismissed: view.controller.closeAddSheet()
        content: Component {
            AddClinicReminderSheet { controller: view.controller }
        }
    }

    ClinicWholeTextSheet { whole: view.controller.wholeText }
}
