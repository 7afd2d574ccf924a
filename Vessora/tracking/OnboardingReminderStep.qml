import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Tracking

// Onboarding step 7 (and any step past the PIN): the daily reminder with its note, the
// wellness note, and the store's error after a failed finish.
ColumnLayout {
    id: page
    required property OnboardingController controller
    spacing: LUMAESpacing.xLarge
    OnboardingSection {
        header: qsTrId("onboarding.section.nudge")
        OnboardingToggleRow {
            toggleName: "dailyReminder"
            text: qsTrId("onboarding.daily_reminder")
            checked: page.controller.reminders
            onToggled: checked => page.controller.reminders = checked
        }
        OnboardingRowDivider {}
        OnboardingNote { text: qsTrId("onboarding.reminder_note") }
    }
    OnboardingSection {
        WellnessNote {
            Layout.fillWidth: true
            Layout.margins: LUMAESpacing.large
        }
    }
    Text {
        objectName: "onboardingError"
        Layout.fillWidth: true
        Layout.leftMargin: LUMAESpacing.large
        Layout.rightMargin: LUMAESpacing.large
        visible: page.controller.errorText.length > 0
        text: page.controller.errorText
        wrapMode: Text.WordWrap
        font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
        color: LUMAEPalette.error
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
