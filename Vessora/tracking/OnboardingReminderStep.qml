import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Tracking

// Onboarding step 7 (and any step past the PIN): the daily reminder with its note, the
// wellness note. A failed finish is told by the root alert.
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
}
