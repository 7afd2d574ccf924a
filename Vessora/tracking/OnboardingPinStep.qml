import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Tracking

// Onboarding step 6: whether to protect the journal with a PIN and, while on, the PIN typed
// twice with its note.
ColumnLayout {
    id: page
    required property OnboardingController controller
    OnboardingSection {
        header: qsTrId("onboarding.section.protection")
        OnboardingToggleRow {
            toggleName: "usePIN"
            text: qsTrId("onboarding.use_pin")
            checked: page.controller.usePIN
            onToggled: checked => page.controller.usePIN = checked
        }
        OnboardingRowDivider { visible: page.controller.usePIN }
        OnboardingPinField {
            id: createField
            objectName: "createPIN"
            visible: page.controller.usePIN
            placeholderText: qsTrId("onboarding.create_pin")
            text: page.controller.pin
            onTextEdited: page.controller.pin = text
        }
        OnboardingRowDivider { visible: page.controller.usePIN }
        OnboardingPinField {
            id: confirmField
            objectName: "confirmPIN"
            visible: page.controller.usePIN
            placeholderText: qsTrId("onboarding.confirm_pin")
            text: page.controller.confirmation
            onTextEdited: page.controller.confirmation = text
        }
        OnboardingRowDivider { visible: page.controller.usePIN }
        OnboardingNote {
            visible: page.controller.usePIN
            text: qsTrId("onboarding.pin_note")
            font: LUMAEType.caption
        }
        // The fields follow the controller when it wipes the PIN after a finish.
        Connections {
            target: page.controller
            function onPinChanged() {
                if (createField.text !== page.controller.pin)
                    createField.text = page.controller.pin
                if (confirmField.text !== page.controller.confirmation)
                    confirmField.text = page.controller.confirmation
            }
        }
    }
}
