import QtQuick
import QtQuick.Layouts
import Vessora.Tracking

// Onboarding step 4: the usual period length, 1 to 14 days.
ColumnLayout {
    id: page
    required property OnboardingController controller
    OnboardingSection {
        header: qsTrId("onboarding.section.period_length")
        OnboardingStepper {
            name: "periodLength"
            text: page.controller.periodLengthText
            canDecrease: page.controller.periodLength > 1
            canIncrease: page.controller.periodLength < 14
            onDecrease: page.controller.periodLength = page.controller.periodLength - 1
            onIncrease: page.controller.periodLength = page.controller.periodLength + 1
        }
    }
}
