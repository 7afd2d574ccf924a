import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicStaff

// The staff shell's first tab: who is signed in and as which role (with the role switcher and
// the way to the personal tracker), the four counters, the appointments and exam calendar
// entries, the first four appointments with a confirm button on pending ones, and what the
// role may do.
StaffTabPage {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property StaffQueueController controller: StaffQueueController {
        clinic: view.clinic
        context: view.store.context
    }

    identifier: "staffHomeScreen"
    topPadding: LUMAESpacing.small
    maximumWidth: 680

    component CardTitle: LUMAEText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        lineHeight: 1.2
        font: LUMAEType.sectionTitle
        color: LUMAEPalette.plum
    }
    component EntryButton: Item {
        id: entry
        property string symbol
        property string label
        signal clicked()
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: entryRow.implicitHeight + 2 * LUMAESpacing.medium
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: entry.clicked()
        Item {
            id: entryFace
            anchors.fill: parent
            LUMAEDropShadow {
                anchors.fill: parent
                cornerRadius: LUMAERadius.card
                color: LUMAEPalette.accentWash
                radius: 10
                offsetY: 4
            }
            Rectangle {
                anchors.fill: parent
                radius: LUMAERadius.card
                color: LUMAEPalette.cardRaised
            }
            Row {
                id: entryRow
                anchors.centerIn: parent
                spacing: LUMAESpacing.xSmall
                LUMAESymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: entry.symbol
                    pointSize: 13
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.label
                    font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                    color: LUMAEPalette.plum
                }
            }
        }
        LUMAECardPressStyle {
            target: entryFace
            pressedScale: 0.985
            onClicked: entry.clicked()
        }
        LUMAEFocusRing {
            cornerRadius: LUMAERadius.card
            pressKeys: true
            onActivated: entry.clicked()
        }
    }

    // Header: role bar, title, name with the personal tracker button.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: LUMAESpacing.small
        RowLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.small
            LUMAEWordmark {
                Layout.preferredHeight: 22
                Layout.preferredWidth: 92
            }
            ClinicStatusPill {
                objectName: "staffRolePill"
                text: qsTrId(view.controller.roleTitleKey)
                highlighted: true
            }
            Item { Layout.fillWidth: true }
            LUMAEButton {
                id: switcher
                objectName: "debugRoleSwitcherButton"
                implicitWidth: switcherRow.implicitWidth + 2 * LUMAESpacing.smallMedium
                implicitHeight: switcherRow.implicitHeight + 2 * LUMAESpacing.xSmall
                Accessible.name: switcherLabel.text
                onClicked: view.navigator.showRoleSwitcher = true
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: LUMAEPalette.cardTranslucent
                    border.width: 1
                    border.color: LUMAEPalette.outlineStrong
                }
                Row {
                    id: switcherRow
                    anchors.centerIn: parent
                    spacing: LUMAESpacing.xxSmall
                    LUMAESymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "person.crop.circle.badge.checkmark"
                        pointSize: 12
                        color: LUMAEPalette.plum
                    }
                    LUMAEText {
                        id: switcherLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("clinic.debug.switch_button")
                        font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                        color: LUMAEPalette.plum
                    }
                }
            }
        }
        LUMAEText {
            objectName: "staffHomeTitle"
            Layout.fillWidth: true
            text: qsTrId("staff.home.title")
            wrapMode: Text.Wrap
            lineHeight: 1.2
            font: LUMAEType.screenTitle
            color: LUMAEPalette.plum
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.small
            LUMAEText {
                Layout.fillWidth: true
                text: view.controller.displayName
                elide: Text.ElideRight
                font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
                color: LUMAEPalette.ink
            }
            LUMAETextButton {
                objectName: "switchToPersonalTrackerButton"
                text: qsTrId("staff.home.personal_tracker")
                font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                color: LUMAEPalette.plum
                Accessible.name: text
                hitMargin: LUMAESpacing.small
                onClicked: view.controller.switchToPersonalTracker()
            }
        }
    }

    // Counters.
    GridLayout {
        id: counters
        objectName: "staffCounters"
        Layout.fillWidth: true
        columns: 2
        rowSpacing: LUMAESpacing.smallMedium
        columnSpacing: LUMAESpacing.smallMedium
        LUMAEStatTile {
            objectName: "staffMetricActive"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            value: String(view.controller.activeAppointments)
            label: qsTrId("staff.metric.active_appts")
            symbol: "calendar"
            emphasized: true
        }
        LUMAEStatTile {
            objectName: "staffMetricCustomers"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            value: String(view.controller.customers)
            label: qsTrId("staff.metric.customers")
            symbol: "person.2.fill"
        }
        LUMAEStatTile {
            objectName: "staffMetricReminders"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            value: String(view.controller.pendingReminders)
            label: qsTrId("staff.metric.pending_reminders")
            symbol: "bell.badge"
        }
        LUMAEStatTile {
            objectName: "staffMetricUnread"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            value: String(view.controller.unreadChat)
            label: qsTrId("staff.metric.unread_chat")
            symbol: "message.badge.filled.fill"
        }
        LUMAEAppear { target: counters; index: 1 }
    }

    // Entries.
    RowLayout {
        Layout.fillWidth: true
        spacing: LUMAESpacing.smallMedium
        EntryButton {
            objectName: "staffOpenAppointments"
            symbol: "clock.badge.checkmark"
            label: qsTrId("clinic.entry.appointments")
            onClicked: view.navigator.open(Navigator.Appointments)
        }
        EntryButton {
            objectName: "staffOpenExamCalendar"
            symbol: "calendar.day.timeline.left"
            label: qsTrId("clinic.entry.exam_calendar")
            onClicked: view.navigator.open(Navigator.ExamCalendar)
        }
    }

    // The queue.
    LUMAECardSurface {
        objectName: "staffQueueCard"
        cornerRadius: LUMAERadius.xLarge
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.smallMedium
        RowLayout {
            Layout.fillWidth: true
            CardTitle {
                objectName: "staffQueueTitle"
                text: qsTrId("staff.home.queue_title")
            }
            LUMAEExampleBadge { text: qsTrId("packages.sample_tag") }
        }
        Repeater {
            model: view.controller.queue
            delegate: Item {
                id: queueRow
                required property string key
                required property string identifier
                required property string customerName
                required property string packageTitleKey
                required property string statusKey
                required property bool statusHighlighted
                required property string when
                required property string spokenSubject
                required property string spokenSummary
                required property bool pending
                objectName: identifier
                Layout.fillWidth: true
                implicitHeight: rowColumn.implicitHeight + 2 * LUMAESpacing.medium
                // The row reads as one line, its status last.
                Accessible.role: Accessible.StaticText
                Accessible.name: spokenSummary

                // The confirm button shows while the appointment is pending. A confirmation that
                // takes it away while it has the keyboard hands the keyboard to the row first
                // (with the ring when the keyboard had reached the button), once the row has
                // its new values, so a screen reader reads the new status where the user is and
                // nothing hidden keeps the keyboard.
                property bool confirmShown: false
                Component.onCompleted: confirmShown = pending
                onPendingChanged: confirmLater.restart()
                Timer {
                    id: confirmLater
                    interval: 0
                    onTriggered: queueRow.showConfirm()
                }
                function showConfirm() {
                    if (queueRow.confirmShown === queueRow.pending)
                        return
                    if (!queueRow.pending && confirmButton.activeFocus)
                        queueRow.forceActiveFocus(confirmRing.shown ? Qt.TabFocusReason : Qt.OtherFocusReason)
                    queueRow.confirmShown = queueRow.pending
                }
                LUMAEFocusRing { cornerRadius: LUMAERadius.button }
                Rectangle {
                    anchors.fill: parent
                    radius: LUMAERadius.button
                    color: queueRow.pending ? LUMAEPalette.tintFaint
                                            : LUMAEPalette.insetFill
                    border.width: queueRow.pending ? 1 : 0
                    border.color: LUMAEPalette.copperOutlineStrong
                }
                ColumnLayout {
                    id: rowColumn
                    x: LUMAESpacing.medium
                    y: LUMAESpacing.medium
                    width: parent.width - 2 * LUMAESpacing.medium
                    spacing: LUMAESpacing.xSmall
                    RowLayout {
                        Layout.fillWidth: true
                        LUMAEText {
                            Layout.fillWidth: true
                            text: queueRow.customerName
                            elide: Text.ElideRight
                            font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                            color: LUMAEPalette.plum
                        }
                        ClinicStatusPill {
                            text: qsTrId(queueRow.statusKey)
                            highlighted: queueRow.statusHighlighted
                        }
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        text: qsTrId(queueRow.packageTitleKey)
                        wrapMode: Text.Wrap
                        font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                        color: LUMAEPalette.ink
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        text: queueRow.when
                        wrapMode: Text.Wrap
                        font: LUMAEType.caption
                        color: LUMAEPalette.inkCaption
                    }
                    Item {
                        id: confirmButton
                        visible: queueRow.confirmShown
                        Layout.topMargin: LUMAESpacing.xxxSmall
                        objectName: "staffConfirmAppt-" + queueRow.key
                        implicitWidth: confirmText.implicitWidth + 2 * LUMAESpacing.medium
                        implicitHeight: Math.max(28, confirmText.implicitHeight + LUMAESpacing.xSmall)
                        activeFocusOnTab: queueRow.confirmShown
                        Accessible.role: Accessible.Button
                        Accessible.name: confirmText.text
                        Accessible.description: queueRow.spokenSubject
                        Accessible.onPressAction: view.controller.startConfirm(queueRow.key)
                        Rectangle {
                            id: confirmFace
                            anchors.fill: parent
                            radius: height / 2
                            color: LUMAEPalette.plumDeep
                            LUMAEText {
                                id: confirmText
                                anchors.centerIn: parent
                                text: qsTrId("clinic.appt.action.confirm")
                                font: LUMAEType.eyebrow
                                color: LUMAEPalette.onAccent
                            }
                        }
                        LUMAECardPressStyle {
                            target: confirmFace
                            onClicked: view.controller.startConfirm(queueRow.key)
                        }
                        LUMAEFocusRing {
                            id: confirmRing
                            cornerRadius: height / 2
                            pressKeys: true
                            onActivated: view.controller.startConfirm(queueRow.key)
                        }
                    }
                }
            }
        }
    }

    // What the role may do.
    LUMAECardSurface {
        objectName: "staffPermissionsCard"
        cornerRadius: LUMAERadius.xLarge
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.small
        CardTitle { text: qsTrId("staff.home.permissions_title") }
        LUMAEText {
            Layout.fillWidth: true
            text: qsTrId(view.controller.roleDescriptionKey)
            wrapMode: Text.Wrap
            font: LUMAEType.detail
            color: LUMAEPalette.ink
        }
        RowLayout {
            objectName: "staffManagerNote"
            visible: view.controller.showsManagerNote
            Layout.fillWidth: true
            spacing: LUMAESpacing.xSmall
            LUMAESymbol {
                Layout.alignment: Qt.AlignTop
                name: "checkmark.shield.fill"
                pointSize: 13
                color: LUMAEPalette.plum
            }
            LUMAEText {
                Layout.fillWidth: true
                text: qsTrId("staff.home.manager_rbac_note")
                wrapMode: Text.Wrap
                font: LUMAEType.detail
                color: LUMAEPalette.plum
            }
        }
    }
}
