import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// Onboarding step 2: whether the user remembers her last period and, while she does, its first
// day: a day earlier or later, or a month picker on a tap of the date.
ColumnLayout {
    id: page
    required property OnboardingController controller
    spacing: LUMAESpacing.xLarge
    OnboardingSection {
        header: qsTrId("onboarding.section.last_period")
        OnboardingToggleRow {
            toggleName: "remembersPeriod"
            text: qsTrId("onboarding.remembers_period")
            checked: page.controller.remembers
            onToggled: checked => page.controller.remembers = checked
        }
        OnboardingRowDivider { visible: page.controller.remembers }
        RowLayout {
            objectName: "lastPeriodPicker"
            visible: page.controller.remembers
            Layout.fillWidth: true
            Layout.margins: LUMAESpacing.large
            Layout.topMargin: LUMAESpacing.smallMedium
            Layout.bottomMargin: LUMAESpacing.smallMedium
            Text {
                Layout.fillWidth: true
                text: qsTrId("onboarding.started")
                font: LUMAEType.body
                color: LUMAEPalette.ink
            }
            OnboardingStepButton {
                objectName: "lastPeriodEarlier"
                glyph: "‹"
                onClicked: page.controller.shiftLastPeriod(-1)
            }
            AbstractButton {
                id: dateButton
                objectName: "lastPeriodDate"
                text: page.controller.lastPeriodText
                implicitWidth: contentItem.implicitWidth
                implicitHeight: 36
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("onboarding.started") + " " + text
                onClicked: {
                    page.controller.resetPicker()
                    picker.open()
                }
                contentItem: Text {
                    text: dateButton.text
                    verticalAlignment: Text.AlignVCenter
                    font: LUMAEType.weighted(LUMAEType.body, Font.Medium)
                    color: LUMAEPalette.accent
                }
                background: Item {}
            }
            OnboardingStepButton {
                objectName: "lastPeriodLater"
                glyph: "›"
                enabled: page.controller.canMoveLastPeriodLater
                onClicked: page.controller.shiftLastPeriod(1)
            }
        }
    }
    OnboardingSection {
        OnboardingNote { text: qsTrId("onboarding.last_period_note") }
    }

    // The last period's date picker: a month at a time, no day after today.
    Popup {
        id: picker
        objectName: "lastPeriodPicker-popup"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min((parent ? parent.width : 0) - 2 * LUMAESpacing.xLarge, 360)
        modal: true
        padding: LUMAESpacing.large
        background: Rectangle {
            radius: LUMAERadius.card
            color: LUMAEPalette.card
            border.width: 1
            border.color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.35)
        }
        ColumnLayout {
            width: picker.availableWidth
            spacing: LUMAESpacing.small
            RowLayout {
                Layout.fillWidth: true
                OnboardingStepButton {
                    objectName: "pickerPreviousMonth"
                    glyph: "‹"
                    onClicked: page.controller.showPickerMonth(-1)
                }
                Text {
                    objectName: "pickerTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: page.controller.pickerTitle
                    font: LUMAEType.headline
                    color: LUMAEPalette.ink
                }
                OnboardingStepButton {
                    objectName: "pickerNextMonth"
                    glyph: "›"
                    enabled: page.controller.canShowNextPickerMonth
                    onClicked: page.controller.showPickerMonth(1)
                }
            }
            // The weeks follow the interface language's first weekday. (Bindings, as the Qt 6.4
            // linter knows no type for the locale property.)
            DayOfWeekRow {
                id: weekdayRow
                Layout.fillWidth: true
                Binding { target: weekdayRow; property: "locale"; value: Qt.locale(page.controller.store.language) }
                delegate: Text {
                    required property string shortName
                    horizontalAlignment: Text.AlignHCenter
                    text: shortName
                    font: LUMAEType.caption
                    color: LUMAEPalette.alpha(LUMAEPalette.ink, 0.6)
                }
            }
            MonthGrid {
                id: monthGrid
                objectName: "pickerGrid"
                Layout.fillWidth: true
                Binding { target: monthGrid; property: "locale"; value: Qt.locale(page.controller.store.language) }
                year: page.controller.pickerYear
                month: page.controller.pickerMonth
                onClicked: date => {
                    if (page.controller.isPickableDay(date)) {
                        page.controller.pickLastPeriodDay(date)
                        picker.close()
                    }
                }
                delegate: Text {
                    required property var model
                    readonly property bool pickable: page.controller.isPickableDay(model.date)
                    objectName: "pickerDay-" + model.year + "-" + (model.month + 1) + "-" + model.day
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: model.day
                    font: LUMAEType.body
                    opacity: model.month === monthGrid.month ? (pickable ? 1 : 0.3) : 0
                    color: LUMAEPalette.ink
                }
            }
        }
    }
}
