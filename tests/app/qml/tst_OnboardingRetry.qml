import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// A new user's finish that fails to write the journal, through the root: the error shows, the
// start button stays enabled with the PIN still entered, and once the disk works again a
// second press finishes and lands on Today with the PIN wiped.
Item {
    id: scene
    width: 390
    height: 1200

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    TestCase {
        name: "OnboardingRetry"
        when: windowShown

        function tap(parent, name) {
            const item = findChild(parent, name)
            verify(item, "no " + name)
            tryVerify(() => item.visible && item.enabled, 2000, name + " not ready")
            frames.waitFor(item)
            mouseClick(item, item.width / 2, item.height / 2)
        }
        function type(parent, name, text) {
            const field = findChild(parent, name)
            verify(field && field.visible, name)
            field.forceActiveFocus()
            for (const c of text)
                keyClick(c)
        }

        // A screen reader's Toggle and Press on the consent switches go the way of a tap: the
        // answers reach the flow and Continue opens.
        function test_theConsentSwitchesAnswerAScreenReader_data() {
            return [{ tag: "Toggle", action: "Toggle" }, { tag: "Press", action: "Press" }]
        }
        function test_theConsentSwitchesAnswerAScreenReader(data) {
            fixture.activateAccessibility()
            const controller = fixture.makeController({ language: "en", onboarded: false })
            const root = createTemporaryObject(rootComponent, scene, { controller: controller })
            tryVerify(() => findChild(root, "onboardingView") !== null)
            const view = findChild(root, "onboardingView")
            const next = findChild(view, "onboardingContinue")
            verify(!next.enabled)
            for (const name of ["ageConsent", "wellnessConsent"]) {
                const toggle = findChild(view, name)
                tryVerify(() => toggle.visible)
                verify(fixture.accessibleAction(toggle, data.action), name + " offers no " + data.action)
                verify(toggle.checked, name)
            }
            verify(view.controller.eligible && view.controller.accepted)
            verify(next.enabled, "Continue stays disabled")
        }

        function test_aFailedFinishIsRetriedWithTheSamePin() {
            const controller = fixture.makeController({ language: "en", onboarded: false })
            const root = createTemporaryObject(rootComponent, scene, { controller: controller })
            tryVerify(() => findChild(root, "onboardingView") !== null)
            const view = findChild(root, "onboardingView")
            const flow = view.controller
            let pinWhenFinished = null
            flow.finished.connect(() => { pinWhenFinished = flow.pin + "|" + flow.confirmation })

            tap(view, "ageConsent")
            tap(view, "wellnessConsent")
            for (let i = 0; i < 6; ++i)
                tap(view, "onboardingContinue")
            tap(view, "usePIN")
            type(view, "createPIN", "480213")
            type(view, "confirmPIN", "480213")
            tap(view, "onboardingContinue")

            fixture.failWrites(controller, true)
            tap(view, "onboardingContinue")
            // The error shows once, in the root's alert; the last step prints none of its own.
            const alert = findChild(root, "errorAlert")
            tryCompare(alert, "opened", true)
            compare(root.store.errorMessage, Localization.text("error.vault_save", AppLanguage.En))
            verify(!findChild(view, "onboardingError"))
            tap(alert.contentItem, "errorAlertButton")
            tryCompare(alert, "visible", false)
            // Still onboarding, on the last step, with the PIN entered and the button enabled.
            verify(!root.store.onboarded)
            verify(findChild(view, "onboardingTitle-7"))
            compare(flow.pin, "480213")
            compare(flow.confirmation, "480213")
            verify(findChild(view, "onboardingContinue").enabled)

            fixture.failWrites(controller, false)
            tap(view, "onboardingContinue")
            tryVerify(() => findChild(root, "todayView") !== null, 5000, "lands on Today")
            verify(root.store.onboarded)
            verify(root.store.hasPIN)
            compare(pinWhenFinished, "|")
        }
    }
}
