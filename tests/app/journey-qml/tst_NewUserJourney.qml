import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

Item {
    id: scene
    width: 390
    height: 1200

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    TestCase {
        name: "NewUserJourney"
        when: windowShown

        function init() {
            if (!fixture.keychainAvailable())
                skip("needs the test command's D-Bus session with an unlocked keyring")
        }
        function makeRoot(controller) {
            const root = createTemporaryObject(rootComponent, scene, { controller: controller || fixture.makeApp() })
            verify(root)
            tryVerify(() => findChild(root, "onboardingView") !== null)
            return root
        }
        function tap(root, name) {
            const item = findChild(root, name)
            verify(item, "no " + name)
            tryVerify(() => item.visible && item.enabled, 2000, name + " not ready")
            frames.waitFor(item)
            mouseClick(item, item.width / 2, item.height / 2)
        }
        function type(root, name, text) {
            const field = findChild(root, name)
            verify(field && field.visible, name)
            field.forceActiveFocus()
            for (const c of text)
                keyClick(c)
            compare(field.text, text)
        }
        function walk(root, pin) {
            tap(root, "ageConsent")
            tap(root, "wellnessConsent")
            tap(root, "onboardingContinue")          // consents
            tap(root, "focus-Monitor irregular cycles")
            tap(root, "onboardingContinue")          // focus
            tap(root, "lastPeriodEarlier")
            tap(root, "onboardingContinue")          // last period
            tap(root, "cycleLengthPlus")
            tap(root, "onboardingContinue")          // cycle length
            tap(root, "onboardingContinue")          // period length
            tap(root, "hormonalContraception")
            tap(root, "onboardingContinue")          // contraception
            if (pin) {
                tap(root, "usePIN")
                type(root, "createPIN", pin)
                type(root, "confirmPIN", pin)
            }
            tap(root, "onboardingContinue")          // PIN
            tap(root, "onboardingContinue")          // daily reminder: start tracking
        }

        function test_withAPinTheJournalIsWrittenAndTheVerifierStored() {
            const root = makeRoot()
            walk(root, "480213")
            tryVerify(() => findChild(root, "todayView") !== null, 5000, "lands on Today")
            verify(root.store.onboarded)
            verify(root.store.hasPIN)
            verify(fixture.journalFileIsEncrypted())
            verify(fixture.pinVerifierStored())
            const next = fixture.journalOnNextStart()
            verify(next.ready)
            verify(next.locked) // the next start asks for the PIN
            verify(next.onboarded)
            compare(next.profile.focus, "Monitor irregular cycles")
            compare(next.profile.cycleLength, 29)
            verify(next.profile.hormonalContraception)
            compare(next.periodDays.length, 2) // yesterday and today; later days are not logged ahead
        }

        // Starting over (the journal gone, the keychain still holding the verifier of an earlier
        // journal's PIN) used to show the lock screen first, asking for the old PIN, and kept that
        // PIN in force after onboarding without one. The PIN guards no journal: onboarding comes
        // unlocked, "no PIN" leaves none, and the next start is not locked. A PIN set for the new
        // journal afterwards locks its next start, as ever.
        function test_aPinLeftByAnEarlierJournalGuardsNothing() {
            const controller = fixture.makeAppOverAnEarlierPin("135790")
            verify(controller)
            const root = makeRoot(controller)
            verify(!root.store.locked)
            verify(!root.store.hasPIN)
            compare(findChild(root, "lockView"), null)
            walk(root, "")
            tryVerify(() => findChild(root, "todayView") !== null, 5000, "lands on Today")
            verify(!root.store.hasPIN)
            verify(!root.store.locked)
            verify(!fixture.pinVerifierStored())
            let next = fixture.journalOnNextStart()
            verify(next.ready)
            verify(next.onboarded)
            verify(!next.locked)
            verify(!next.hasPIN)

            verify(fixture.setPinOutside("480213"))
            next = fixture.journalOnNextStart()
            verify(next.ready)
            verify(next.locked)
            verify(next.hasPIN)
        }

        function test_withoutAPinNoVerifierIsStored() {
            const root = makeRoot()
            walk(root, "")
            tryVerify(() => findChild(root, "todayView") !== null, 5000, "lands on Today")
            verify(!root.store.hasPIN)
            verify(fixture.journalFileIsEncrypted())
            verify(!fixture.pinVerifierStored())
            const next = fixture.journalOnNextStart()
            verify(next.ready)
            verify(!next.locked)
            verify(next.onboarded)
        }
    }
}
