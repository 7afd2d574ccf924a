import QtQuick
import QtQuick.Layouts
import Vessora.Tracking

// Onboarding step 3: the usual cycle length, 18 to 60 days.
ColumnLayout {
    id: page
    required property OnboardingController controller
    OnboardingSection {
        header: qsTrId("onboarding.section.cycle_length")
        OnboardingStepper {
            name: "cycleLength"
            text: page.controller.cycleLengthText
            canDecrease: page.controller.cycleLength > 18
            canIncrease: page.controller.cycleLength < 60
            onDecrease: page.controller.cycleLength = page.controller.cycleLength - 1
            onIncrease: page.controller.cycleLength = page.controller.cycleLength + 1
        }
    }
}
