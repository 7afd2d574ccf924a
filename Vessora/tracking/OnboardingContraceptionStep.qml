import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Tracking

// Onboarding step 5: hormonal contraception on or off, with its note.
ColumnLayout {
    id: page
    required property OnboardingController controller
    spacing: LUMAESpacing.xLarge
    OnboardingSection {
        header: qsTrId("onboarding.section.contraception")
        OnboardingToggleRow {
            toggleName: "hormonalContraception"
            text: qsTrId("onboarding.hormonal_toggle")
            checked: page.controller.hormonalContraception
            onToggled: checked => page.controller.hormonalContraception = checked
        }
    }
    OnboardingSection {
        OnboardingNote { text: qsTrId("onboarding.contraception_note") }
    }
}
