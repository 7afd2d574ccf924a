import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// The keyboard and the tab bar through the root as the app's window holds it: the lock screen's PIN field has the keyboard when it shows and again after
// a wrong PIN, Tab goes on to the unlock button, Return unlocks; a real tap on a tab of the
// dock switches the shell's page.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: rootComponent
        // As Main.qml holds it.
        RootView { anchors.fill: parent }
    }

    TestCase {
        name: "KeyboardInRoot"
        when: windowShown

        // A PIN is checked by a deliberately slow key derivation: on a loaded machine, in a
        // sanitized build, one check takes seconds.
        readonly property int pinCheckMs: 60000

        function makeRoot(options) {
            const root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeController(options) })
            verify(root)
            return root
        }

        function typeDigits(digits) {
            for (const digit of digits)
                keyClick(Qt.Key_0 + Number(digit))
        }

        function test_thePinFieldHasTheKeyboardAndReturnUnlocks() {
            const root = makeRoot({ pin: "246810" })
            tryVerify(() => findChild(root, "lockView") !== null)
            const field = findChild(root, "unlockPIN")
            const button = findChild(root, "unlockButton")
            const message = findChild(root, "unlockMessage")
            tryVerify(() => field.activeFocus, 2000, "the PIN field has the keyboard when the lock shows")

            // A wrong PIN by Return: the mismatch shows and the field has the keyboard again.
            typeDigits("135790")
            keyClick(Qt.Key_Return)
            tryCompare(message, "text", Localization.text("error.pin_mismatch", root.store.language), pinCheckMs)
            compare(field.text, "")
            tryVerify(() => field.activeFocus)

            // Return with too few digits does nothing.
            typeDigits("2468")
            keyClick(Qt.Key_Return)
            verify(!root.store.unlocking)
            compare(field.text, "2468")

            // Tab goes on to the unlock button, with the focus ring; Enter there unlocks.
            typeDigits("10")
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            verify(findChild(button, "focusRing").visible)
            keyClick(Qt.Key_Enter)
            tryCompare(root.store, "locked", false, pinCheckMs)
        }

        function test_aWrongPinTappedGivesTheFieldTheKeyboardBack() {
            const root = makeRoot({ pin: "246810" })
            tryVerify(() => findChild(root, "lockView") !== null)
            const field = findChild(root, "unlockPIN")
            tryVerify(() => field.activeFocus)
            typeDigits("111111")
            mouseClick(findChild(root, "unlockButton"))
            tryCompare(findChild(root, "unlockMessage"), "text", Localization.text("error.pin_mismatch", root.store.language),
                       pinCheckMs)
            tryVerify(() => field.activeFocus)
        }

        function test_returnPressesOnboardingsContinue() {
            const root = makeRoot({ onboarded: false })
            tryVerify(() => findChild(root, "onboardingView") !== null)
            const view = findChild(root, "onboardingView")
            tryVerify(() => view.activeFocus)
            compare(view.controller.step, 0)
            // Not allowed yet: nothing moves.
            keyClick(Qt.Key_Return)
            compare(view.controller.step, 0)
            view.controller.eligible = true
            view.controller.accepted = true
            keyClick(Qt.Key_Return)
            compare(view.controller.step, 1)
            keyClick(Qt.Key_Enter)
            compare(view.controller.step, 2)
        }

        function test_tappingATabSwitchesTheShellsPage_data() {
            return [
                { tag: "calendar", tab: 1, page: "calendarView" },
                { tag: "history", tab: 2, page: "historyView" },
                { tag: "settings", tab: 3, page: "settingsView" },
            ]
        }

        function test_tappingATabSwitchesTheShellsPage(data) {
            const root = makeRoot({})
            tryVerify(() => findChild(root, "homeView") !== null)
            const home = findChild(root, "homeView")
            const content = findChild(home, "tabContent")
            tryVerify(() => findChild(content, "todayView") !== null)
            const tab = findChild(home, "lumaeTab-" + data.tab)
            verify(tab)
            tryVerify(() => tab.visible && tab.width > 0)
            mouseClick(tab)
            tryVerify(() => findChild(content, data.page) !== null, 2000, data.page)
            // The old page leaves; the new one is the only page once the fade is over.
            tryVerify(() => findChild(content, "todayView") === null, 2000)
            compare(content.children.length, 1)
            compare(content.children[0].objectName, data.page)
            tryCompare(content.children[0], "opacity", 1)

            // Back to Today with a second tap.
            mouseClick(findChild(home, "lumaeTab-0"))
            tryVerify(() => findChild(content, "todayView") !== null)
            tryVerify(() => findChild(content, data.page) === null, 2000)
        }
    }
}
