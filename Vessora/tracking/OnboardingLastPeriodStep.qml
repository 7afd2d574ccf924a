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
            // Tight around the date so that the longest label still keeps its gap from the
            // buttons in the narrowest window; the two chevrons are square.
            spacing: LUMAESpacing.xxSmall
            LUMAEText {
                Layout.fillWidth: true
                Layout.rightMargin: LUMAESpacing.small - LUMAESpacing.xxSmall
                text: qsTrId("onboarding.started")
                font: LUMAEType.body
                color: LUMAEPalette.ink
                // The new day is said after each step: the focus stays on the button.
                LUMAEAnnouncer { id: dayNews; objectName: "lastPeriodNews" }
            }
            OnboardingStepButton {
                objectName: "lastPeriodEarlier"
                glyph: "‹"
                Accessible.name: qsTrId("onboarding.a11y.previous_day")
                implicitWidth: implicitHeight
                onClicked: {
                    page.controller.shiftLastPeriod(-1)
                    dayNews.say(dateButton.text)
                }
            }
            LUMAEButton {
                id: dateButton
                objectName: "lastPeriodDate"
                text: page.controller.lastPeriodText
                implicitWidth: contentItem.implicitWidth
                implicitHeight: 36
                Accessible.name: qsTrId("onboarding.started") + " " + text
                onClicked: picker.open()
                contentItem: LUMAEText {
                    text: dateButton.text
                    verticalAlignment: Text.AlignVCenter
                    font: LUMAEType.weighted(LUMAEType.body, Font.Medium)
                    color: LUMAEPalette.ink
                }
                background: Item {}
            }
            OnboardingStepButton {
                objectName: "lastPeriodLater"
                glyph: "›"
                Accessible.name: qsTrId("onboarding.a11y.next_day")
                implicitWidth: implicitHeight
                enabled: page.controller.canMoveLastPeriodLater
                onClicked: {
                    page.controller.shiftLastPeriod(1)
                    dayNews.say(dateButton.text)
                }
            }
        }
    }
    OnboardingSection {
        OnboardingNote { text: qsTrId("onboarding.last_period_note") }
    }

    // The last period's date picker: a month at a time, no day after today, opening on the
    // chosen day's month (built afresh for each opening). Days of the neighbouring months stay
    // blank and take no input.
    // A dialog named by its title for a screen reader; the title is not drawn.
    Dialog {
        id: picker
        objectName: "lastPeriodPicker-popup"
        title: qsTrId("onboarding.section.last_period")
        header: null
        footer: null
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min((parent ? parent.width : 0) - 2 * LUMAESpacing.xLarge, 360)
        modal: true
        // Escape reaches a popup only while it has the focus; the chosen day takes the keyboard
        // and the date gets it back when the picker closes.
        focus: true
        onOpened: ((picker.contentItem as Loader)?.item as LUMAEDatePicker)?.focusDay()
        onClosed: dateButton.forceActiveFocus()
        padding: LUMAESpacing.large
        background: Rectangle {
            radius: LUMAERadius.card
            color: LUMAEPalette.card
            border.width: 1
            border.color: LUMAEPalette.outline
        }
        contentItem: Loader {
            active: picker.visible
            sourceComponent: LUMAEDatePicker {
                idPrefix: "pickerDay-"
                language: page.controller.store ? page.controller.store.language : AppLanguage.Vi
                selectedDay: page.controller.lastPeriodDay
                maximumDay: page.controller.latestPickableDay
                onPicked: day => {
                    page.controller.pickLastPeriodDay(day)
                    picker.close()
                }
            }
        }
    }
}
