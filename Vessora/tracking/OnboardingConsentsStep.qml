import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Tracking

// Onboarding step 0: the two consents with the wellness note, then what keeps the journal
// private.
ColumnLayout {
    id: page
    required property OnboardingController controller
    spacing: LUMAESpacing.xLarge
    OnboardingSection {
        header: qsTrId("onboarding.section.before")
        OnboardingToggleRow {
            toggleName: "ageConsent"
            text: qsTrId("onboarding.age_consent")
            checked: page.controller.eligible
            onToggled: checked => page.controller.eligible = checked
        }
        OnboardingRowDivider {}
        OnboardingToggleRow {
            toggleName: "wellnessConsent"
            text: qsTrId("onboarding.wellness_consent")
            checked: page.controller.accepted
            onToggled: checked => page.controller.accepted = checked
        }
        OnboardingRowDivider {}
        WellnessNote {
            Layout.fillWidth: true
            Layout.margins: LUMAESpacing.large
        }
    }
    OnboardingSection {
        header: qsTrId("onboarding.section.calmer")
        OnboardingSymbolLabel { symbol: "lock.shield"; text: qsTrId("onboarding.encrypted") }
        OnboardingRowDivider {}
        OnboardingSymbolLabel { symbol: "hand.raised"; text: qsTrId("onboarding.no_cloud") }
        OnboardingRowDivider {}
        OnboardingNote { text: qsTrId("onboarding.backup_note") }
    }
}
