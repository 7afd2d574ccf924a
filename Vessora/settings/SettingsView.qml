import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Reports
import Vessora.Settings

// The settings tab: one scrolling page of cards (language, updates, cycle, reminders, privacy,
// support, predictions, debug), with the reminder settings, the diagnostics screen and the
// component gallery pushed onto its own stack and the PIN set-up sheet over it. Every change
// takes effect at once.
Item {
    id: view
    objectName: "settingsView"

    required property AppStore store
    required property ReportManager reports
    required property UpdateManager updates
    required property Diagnostics diagnostics

    SettingsController {
        id: controller
        store: view.store
        reports: view.reports
        updates: view.updates
    }
    // The PIN set-up sheet's state (a test or the screen tour may hand in one of its own).
    property PinSetupController pinSetup: PinSetupController { store: view.store }

    Component {
        id: remindersScreen
        ReminderSettingsView {
            store: view.store
            onBackRequested: stack.back()
        }
    }
    Component {
        id: diagnosticsScreen
        DiagnosticsView {
            store: view.store
            diagnostics: view.diagnostics
        }
    }
    Component {
        id: galleryScreen
        LUMAEComponentGalleryView {
            onBackRequested: stack.back()
        }
    }

    LUMAENavigationStack {
        id: stack
        objectName: "settingsStack"
        anchors.fill: parent
        initialItem: page
    }

    Component {
        id: page
        Item {
            LUMAEBlushBackground { anchors.fill: parent; paperGrain: false }
            Flickable {
                id: scroll
                objectName: "settingsScroll"
                anchors.fill: parent
                contentHeight: column.implicitHeight + LUMAESpacing.xxSmall + 124
                clip: true
                ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("a11y.scroll_page") }
                // A control the keyboard reaches shows whole, above the dock.
                LUMAEFocusScroll.enabled: true
                LUMAEFocusScroll.bottomInset: 124

                ColumnLayout {
                    id: column
                    y: LUMAESpacing.xxSmall
                    width: Math.min(scroll.width, 680) - 2 * LUMAESpacing.xLarge
                    x: (scroll.width - width) / 2
                    spacing: LUMAESpacing.large

                    // Header.
                    ColumnLayout {
                        id: header
                        spacing: LUMAESpacing.xxSmall
                        LUMAEAppear { target: header; index: 0 }
                        LUMAEWordmark { Layout.preferredHeight: 22; Layout.preferredWidth: 92 }
                        LUMAEText {
                            objectName: "settingsHeader"
                            text: qsTrId("settings.title")
                            font: LUMAEType.screenTitle
                            color: LUMAEPalette.plum
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                    }

                    SettingsSectionCard {
                        title: qsTrId("settings.section.language")
                        appearIndex: 1
                        Row {
                            objectName: "languagePicker"
                            Layout.fillWidth: true
                            spacing: LUMAESpacing.xxSmall
                            Accessible.name: qsTrId("settings.language_label")
                            Repeater {
                                model: [{ language: AppLanguage.Vi, raw: "vi", label: "Tiếng Việt" },
                                        { language: AppLanguage.En, raw: "en", label: "English" }]
                                delegate: LUMAEChipToggle {
                                    required property var modelData
                                    objectName: "language-" + modelData.raw
                                    title: modelData.label
                                    isSelected: controller.language === modelData.language
                                    onAction: controller.language = modelData.language
                                }
                            }
                        }
                        LUMAEText {
                            Layout.fillWidth: true
                            text: qsTrId("settings.language_footer")
                            font: LUMAEType.caption
                            color: LUMAEPalette.inkFooter
                            wrapMode: Text.Wrap
                        }
                    }

                    SettingsSectionCard {
                        title: qsTrId("settings.section.updates")
                        SettingsUpdateCard { store: view.store; updates: view.updates }
                    }

                    SettingsSectionCard {
                        title: qsTrId("settings.section.baseline")
                        SettingsStepper {
                            objectName: "cycleStepper"
                            label: controller.cycleLabel
                            from: controller.minCycleLength
                            to: controller.maxCycleLength
                            stored: controller.cycleLength
                            onStep: value => controller.setCycleLength(value)
                        }
                        SettingsHairline {}
                        SettingsStepper {
                            objectName: "periodStepper"
                            label: controller.periodLabel
                            from: controller.minPeriodLength
                            to: controller.maxPeriodLength
                            stored: controller.periodLength
                            onStep: value => controller.setPeriodLength(value)
                        }
                        SettingsHairline {}
                        SettingsSwitchRow {
                            objectName: "hormonalToggle"
                            label: qsTrId("settings.hormonal")
                            stored: controller.hormonalContraception
                            onToggled: on => controller.setHormonalContraception(on)
                        }
                        SettingsHairline {}
                        RowLayout {
                            Layout.fillWidth: true
                            LUMAEText { text: qsTrId("settings.focus"); font: LUMAEType.body; color: LUMAEPalette.ink }
                            Item { Layout.fillWidth: true }
                            ComboBox {
                                id: focusPicker
                                objectName: "focusPicker"
                                model: controller.focusOptions
                                textRole: "title"
                                currentIndex: controller.focusIndex
                                font: LUMAEType.subheadline
                                palette.base: LUMAEPalette.card
                                palette.text: LUMAEPalette.ink
                                palette.buttonText: LUMAEPalette.ink
                                palette.button: LUMAEPalette.controlFill
                                palette.mid: LUMAEPalette.controlEdge
                                palette.window: LUMAEPalette.card
                                palette.light: LUMAEPalette.card
                                palette.dark: LUMAEPalette.ink
                                implicitContentWidthPolicy: ComboBox.WidestText
                                Accessible.name: qsTrId("settings.focus")
                                onActivated: index => {
                                    controller.chooseFocus(index)
                                    currentIndex = Qt.binding(() => controller.focusIndex)
                                }
                            }
                        }
                    }

                    SettingsSectionCard {
                        title: qsTrId("settings.section.reminders")
                        SettingsLinkRow {
                            objectName: "remindersLink"
                            symbol: "bell"
                            text: qsTrId("settings.reminders_link")
                            onClicked: stack.show(remindersScreen, null)
                        }
                    }

                    SettingsSectionCard {
                        title: qsTrId("settings.section.privacy")
                        SettingsLabel {
                            symbol: "lock.shield"
                            text: qsTrId("settings.encrypted_label")
                            font: LUMAEType.weighted(LUMAEType.subheadline, Font.Medium)
                        }
                        LUMAEText {
                            Layout.fillWidth: true
                            text: qsTrId("settings.privacy_note")
                            font: LUMAEType.footnote
                            color: LUMAEPalette.inkAside
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        SettingsHairline {}
                        SettingsLabel {
                            objectName: "pinEnabledLabel"
                            visible: controller.hasPIN
                            symbol: "checkmark.shield"
                            text: qsTrId("settings.pin_enabled")
                            color: LUMAEPalette.sage
                        }
                        SettingsTextButton {
                            objectName: controller.hasPIN ? "lockAppButton" : "setupPIN"
                            text: controller.hasPIN ? qsTrId("settings.lock_app") : qsTrId("settings.setup_pin")
                            onClicked: controller.hasPIN ? controller.lockNow() : view.pinSetup.open()
                        }
                    }

                    SettingsSectionCard {
                        title: qsTrId("settings.section.support")
                        LUMAEButton {
                            objectName: "openReportForm"
                            Layout.fillWidth: true
                            implicitHeight: Math.max(38, reportRow.implicitHeight)
                            Accessible.name: qsTrId("report.settings_entry")
                            onClicked: controller.openReportForm()
                            RowLayout {
                                id: reportRow
                                anchors.fill: parent
                                spacing: LUMAESpacing.smallMedium
                                Rectangle {
                                    implicitWidth: 30
                                    implicitHeight: 30
                                    radius: 15
                                    color: LUMAEPalette.orangeFixed
                                    LUMAESymbol { anchors.centerIn: parent; name: "ladybug"; pointSize: LUMAEType.caption.pixelSize; color: LUMAEPalette.onAccent }
                                }
                                LUMAEText {
                                    Layout.fillWidth: true
                                    text: qsTrId("report.settings_entry")
                                    font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                                    color: LUMAEPalette.orange
                                    wrapMode: Text.Wrap
                                }
                                Rectangle {
                                    objectName: "draftBadge"
                                    visible: controller.hasDraft
                                    implicitWidth: badgeText.implicitWidth + 2 * LUMAESpacing.small
                                    implicitHeight: badgeText.implicitHeight + 6
                                    radius: height / 2
                                    color: LUMAEPalette.orangeTint
                                    LUMAEText {
                                        id: badgeText
                                        anchors.centerIn: parent
                                        text: qsTrId("report.settings_draft_badge")
                                        font: LUMAEType.weighted(LUMAEType.caption2, Font.DemiBold)
                                        color: LUMAEPalette.orange
                                    }
                                }
                                LUMAESymbol { name: "chevron.right"; pointSize: LUMAEType.caption.pixelSize; color: LUMAEPalette.orange }
                            }
                        }
                        SettingsLabel {
                            objectName: "queuedReportsLine"
                            visible: controller.queuedCount > 0
                            symbol: "clock.arrow.circlepath"
                            text: controller.queuedLine
                            font: LUMAEType.caption
                            color: LUMAEPalette.orange
                        }
                        SettingsHairline {}
                        SettingsLinkRow {
                            objectName: "diagnosticsLink"
                            symbol: "stethoscope"
                            text: qsTrId("settings.report_problem")
                            onClicked: stack.show(diagnosticsScreen, null)
                        }
                        LUMAEText {
                            objectName: "aboutLine"
                            Layout.fillWidth: true
                            text: controller.aboutLine
                            font: LUMAEType.caption
                            color: LUMAEPalette.inkDescription
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }

                    SettingsSectionCard {
                        title: qsTrId("settings.section.predictions")
                        WellnessNote { Layout.fillWidth: true; color: LUMAEPalette.ink }
                        LUMAEText {
                            Layout.fillWidth: true
                            text: qsTrId("settings.predictions_note")
                            font: LUMAEType.footnote
                            color: LUMAEPalette.inkAside
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }

                    SettingsSectionCard {
                        title: qsTrId("settings.section.debug")
                        LUMAEExampleBadge { text: qsTrId("settings.debug_badge") }
                        LUMAEButton {
                            objectName: "openComponentGallery"
                            Layout.fillWidth: true
                            implicitHeight: Math.max(44, galleryRow.implicitHeight)
                            Accessible.name: qsTrId("settings.open_component_gallery")
                            onClicked: stack.show(galleryScreen, null)
                            RowLayout {
                                id: galleryRow
                                anchors.fill: parent
                                spacing: LUMAESpacing.smallMedium
                                Rectangle {
                                    implicitWidth: 34
                                    implicitHeight: 34
                                    radius: 17
                                    color: LUMAEPalette.blush
                                    LUMAEIcon { anchors.centerIn: parent; name: "lumae-icon-sparkles"; size: 18; color: LUMAEPalette.plumFixed }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: LUMAESpacing.xxxSmall
                                    LUMAEText {
                                        text: qsTrId("settings.open_component_gallery")
                                        font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                                        color: LUMAEPalette.plum
                                    }
                                    LUMAEText {
                                        Layout.fillWidth: true
                                        text: qsTrId("settings.debug_gallery_subtitle")
                                        font: LUMAEType.caption
                                        color: LUMAEPalette.inkHint
                                        wrapMode: Text.Wrap
                                    }
                                }
                                LUMAEIcon { name: "lumae-icon-chevron-right"; size: 16; color: LUMAEPalette.mauve }
                            }
                        }
                    }
                }
            }
        }
    }

    PinSetupSheet {
        controller: view.pinSetup
    }
}
