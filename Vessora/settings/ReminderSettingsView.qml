import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Settings

// The reminder settings: which reminders, at what time, in which wording; each change is saved
// at once, and the apply button schedules them (asking for permission when needed).
Rectangle {
    id: view
    objectName: "reminderSettingsView"

    required property AppStore store
    signal backRequested()

    color: LUMAEPalette.background
    // The pushed page takes the keyboard as it comes: a screen reader says which page it is.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("reminders.title")

    ReminderSettingsController {
        id: controller
        store: view.store
    }

    component FlagRow: SettingsSwitchRow {
        required property int flag
        onToggled: on => controller.setFlag(flag, on)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: LUMAESpacing.large
            LUMAEIconButton {
                objectName: "remindersBack"
                symbol: "chevron.left"
                Accessible.name: qsTrId("report.a11y.back")
                onClicked: view.backRequested()
            }
            LUMAEText {
                Layout.fillWidth: true
                text: qsTrId("reminders.title")
                font: LUMAEType.headline
                color: LUMAEPalette.ink
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { implicitWidth: 34 }
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: column.implicitHeight + LUMAESpacing.xxLarge
            clip: true
            ColumnLayout {
                id: column
                x: LUMAESpacing.large
                width: parent.width - 2 * LUMAESpacing.large
                spacing: LUMAESpacing.small
                LUMAEText {
                    Layout.leftMargin: LUMAESpacing.large
                    text: qsTrId("reminders.section")
                    font: LUMAEType.footnote
                    color: LUMAEPalette.inkSectionLabel
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: rows.implicitHeight + 2 * LUMAESpacing.medium
                    radius: LUMAERadius.button
                    color: LUMAEPalette.card
                    // The rows take their own height (the card follows it), so a label that wraps
                    // makes the card taller instead of squeezing the rows above it.
                    ColumnLayout {
                        id: rows
                        x: LUMAESpacing.medium
                        y: LUMAESpacing.medium
                        width: parent.width - 2 * LUMAESpacing.medium
                        spacing: LUMAESpacing.medium
                        FlagRow {
                            objectName: "dailyReminderToggle"
                            label: qsTrId("reminders.daily")
                            flag: ReminderSettingsController.Daily
                            stored: controller.daily
                        }
                        SettingsHairline {}
                        FlagRow {
                            objectName: "periodReminderToggle"
                            label: qsTrId("reminders.period")
                            flag: ReminderSettingsController.Period
                            stored: controller.period
                        }
                        SettingsHairline {}
                        FlagRow {
                            objectName: "pillReminderToggle"
                            label: qsTrId("reminders.pill")
                            flag: ReminderSettingsController.Pill
                            stored: controller.pill
                        }
                        SettingsHairline {}
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: LUMAESpacing.xSmall
                            LUMAEText {
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: qsTrId("reminders.time")
                                font: LUMAEType.body
                                color: LUMAEPalette.ink
                            }
                            SpinBox {
                                id: reminderHourBox
                                objectName: "reminderHour"
                                implicitWidth: 112
                                from: 0
                                to: 23
                                value: controller.hour
                                editable: true
                                palette.base: LUMAEPalette.card
                                palette.text: LUMAEPalette.ink
                                palette.buttonText: LUMAEPalette.ink
                                palette.button: LUMAEPalette.controlFill
                                palette.mid: LUMAEPalette.controlEdge
                                palette.window: LUMAEPalette.card
                                palette.light: LUMAEPalette.card
                                palette.dark: LUMAEPalette.ink
                                // Its own focus mark and selected text in the selection tint; the ring shows the keyboard.
                                palette.highlight: LUMAEPalette.selection
                                font: LUMAEType.body
                                onValueModified: {
                                    controller.setTime(value, controller.minute)
                                    value = Qt.binding(() => controller.hour)
                                }
                                Accessible.name: qsTrId("reminders.time_hour")
                                // A screen reader's Increase and Decrease step and save as the
                                // arrow keys do.
                                Accessible.onIncreaseAction: { increase(); valueModified() }
                                Accessible.onDecreaseAction: { decrease(); valueModified() }

                                // The keys go to the box's text field: its focus is the box's.
                                LUMAEFocusRing { target: reminderHourBox.contentItem; cornerRadius: 0 }
                            }
                            SpinBox {
                                id: reminderMinuteBox
                                objectName: "reminderMinute"
                                implicitWidth: 112
                                from: 0
                                to: 59
                                value: controller.minute
                                editable: true
                                palette.base: LUMAEPalette.card
                                palette.text: LUMAEPalette.ink
                                palette.buttonText: LUMAEPalette.ink
                                palette.button: LUMAEPalette.controlFill
                                palette.mid: LUMAEPalette.controlEdge
                                palette.window: LUMAEPalette.card
                                palette.light: LUMAEPalette.card
                                palette.dark: LUMAEPalette.ink
                                // Its own focus mark and selected text in the selection tint; the ring shows the keyboard.
                                palette.highlight: LUMAEPalette.selection
                                font: LUMAEType.body
                                textFromValue: (v) => (v < 10 ? "0" : "") + v
                                onValueModified: {
                                    controller.setTime(controller.hour, value)
                                    value = Qt.binding(() => controller.minute)
                                }
                                Accessible.name: qsTrId("reminders.time_minute")
                                // A screen reader's Increase and Decrease step and save as the
                                // arrow keys do.
                                Accessible.onIncreaseAction: { increase(); valueModified() }
                                Accessible.onDecreaseAction: { decrease(); valueModified() }

                                LUMAEFocusRing { target: reminderMinuteBox.contentItem; cornerRadius: 0 }
                            }
                        }
                        SettingsHairline {}
                        FlagRow {
                            objectName: "explicitReminderToggle"
                            label: qsTrId("reminders.explicit")
                            flag: ReminderSettingsController.Explicit
                            stored: controller.explicitWording
                        }
                        LUMAEText {
                            objectName: "reminderDefaultCopyText"
                            // What the wording switch means: a screen reader reads it too.
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            Layout.fillWidth: true
                            text: qsTrId("reminders.default_copy")
                            font: LUMAEType.caption
                            color: LUMAEPalette.inkTertiary
                            wrapMode: Text.Wrap
                        }
                        // A plain button of the form: its title in the accent, no fill.
                        LUMAETextButton {
                            objectName: "applyRemindersButton"
                            Layout.fillWidth: true
                            implicitHeight: 44
                            text: qsTrId("reminders.apply")
                            Accessible.name: text
                            onClicked: controller.apply()
                        }
                        LUMAEText {
                            objectName: "reminderStatusText"
                            // What becomes of the reminders: a screen reader reads it too.
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            Accessible.ignored: text.length === 0
                            Layout.fillWidth: true
                            text: controller.status
                            font: LUMAEType.footnote
                            color: LUMAEPalette.inkTertiary
                            wrapMode: Text.Wrap
                        }
                        LUMAEText {
                            objectName: "reminderDeliveryText"
                            // What becomes of the reminders: a screen reader reads it too.
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            Accessible.ignored: text.length === 0
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: controller.deliveryNote
                            font: LUMAEType.footnote
                            color: LUMAEPalette.inkTertiary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
