import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

Item {
    id: scene
    width: 390
    height: 844

    TestCase {
        name: "LockView"
        when: windowShown

        // A PIN is checked by a deliberately slow key derivation: on a loaded machine, in a
        // sanitized build, one check takes seconds.
        readonly property int pinCheckMs: 60000

        Component {
            id: lockComponent
            LockView { anchors.fill: parent }
        }

        // The screen reader of a test goes with it.
        function cleanup() {
            fixture.deactivateAccessibility()
        }

        function makeLock() {
            const controller = fixture.makeController({ pin: "246810" })
            verify(controller.store.locked)
            const view = createTemporaryObject(lockComponent, scene, { store: controller.store })
            verify(view)
            return view
        }

        function test_unlockButtonNeedsExactlySixCharacters_data() {
            return [
                { tag: "empty", pin: "", enabled: false },
                { tag: "five", pin: "12345", enabled: false },
                { tag: "six", pin: "123456", enabled: true },
                // The field holds six at most: a seventh is cut off.
                { tag: "seven", pin: "1234567", enabled: true },
            ]
        }

        function test_unlockButtonNeedsExactlySixCharacters(data) {
            const view = makeLock()
            const field = findChild(view, "unlockPIN")
            const button = findChild(view, "unlockButton")
            field.text = data.pin
            compare(button.enabled, data.enabled)
        }

        function test_typedDigitsCountLikeSetText() {
            const view = makeLock()
            const field = findChild(view, "unlockPIN")
            const button = findChild(view, "unlockButton")
            field.forceActiveFocus()
            for (const key of [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4, Qt.Key_5])
                keyClick(key)
            compare(field.text, "12345")
            verify(!button.enabled)
            keyClick(Qt.Key_6)
            verify(button.enabled)
            // A seventh digit is refused: the six stay and the button stays enabled.
            keyClick(Qt.Key_7)
            compare(field.text, "123456")
            verify(button.enabled)
        }

        // The field has the keyboard from the start and is centred: its placeholder still shows
        // until the first digit, and comes back when the field is emptied.
        function test_focusedEmptyFieldShowsItsPlaceholder() {
            const view = makeLock()
            const field = findChild(view, "unlockPIN")
            frames.waitFor(view)
            verify(field.activeFocus)
            const placeholder = findChild(field, "pinPlaceholder")
            verify(placeholder)
            compare(placeholder.text, field.placeholderText)
            verify(placeholder.text.length > 0)
            verify(placeholder.visible)
            keyClick(Qt.Key_1)
            verify(!placeholder.visible)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            verify(placeholder.visible)
        }

        function test_wrongPinShowsMismatchAndEmptiesTheField() {
            const view = makeLock()
            const field = findChild(view, "unlockPIN")
            const button = findChild(view, "unlockButton")
            const message = findChild(view, "unlockMessage")
            field.text = "135790"
            mouseClick(button)
            // Busy while the PIN is checked: the button takes no second tap.
            verify(view.store.unlocking)
            verify(!button.enabled)
            tryCompare(message, "text", Localization.text("error.pin_mismatch", view.store.language), pinCheckMs)
            verify(message.text.length > 0)
            compare(field.text, "")
            verify(!button.enabled)
            verify(view.store.locked)

            // The message stays while the next PIN is typed; the right one unlocks.
            field.text = "2468"
            compare(message.text, Localization.text("error.pin_mismatch", view.store.language))
            field.text = "246810"
            mouseClick(button)
            tryCompare(view.store, "locked", false, pinCheckMs)
            compare(message.text, "")
            compare(field.text, "")
        }

        // A wrong PIN is spoken at once, wherever the focus is: a notification (what the
        // desktop's screen reader speaks as it shows) named by the message shows each time,
        // also for the same message again.
        function test_wrongPinIsSpokenAsANotification() {
            fixture.activateAccessibility()
            const view = makeLock()
            const field = findChild(view, "unlockPIN")
            const button = findChild(view, "unlockButton")
            frames.waitFor(view)
            fixture.recordAccessibleUpdates()
            const expected = Localization.text("error.pin_mismatch", view.store.language)
            for (const attempt of [1, 2]) {
                field.text = "135790"
                mouseClick(button)
                tryCompare(field, "text", "", pinCheckMs)
                const shown = fixture.accessibleUpdates().filter(u => u.kind === "show" && u.role === Accessible.Notification)
                compare(shown.map(u => u.text), Array(attempt).fill(expected), "attempt " + attempt)
            }
        }
    }
}
