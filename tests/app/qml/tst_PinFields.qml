import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.App
import Vessora.Settings
import Vessora.Tracking

// The three PIN fields (lock screen, onboarding's PIN step, the settings PIN sheet) take the
// ASCII digits 0-9 only, at most six, whether typed or pasted; a paste with anything else in
// it is refused whole. What an accessibility client reads of them is the mask, never the PIN,
// nor do the updates sent about them carry it, and the PIN cannot be copied out.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: lockComponent
        LockView { anchors.fill: parent }
    }
    Component {
        id: onboardingComponent
        OnboardingPinStep {
            width: scene.width
            controller: OnboardingController {}
        }
    }
    Component {
        id: sheetComponent
        PinSetupSheet { controller: PinSetupController {} }
    }

    TestCase {
        name: "PinFields"
        when: windowShown

        // The screen reader of a test goes with it.
        function cleanup() {
            fixture.deactivateAccessibility()
        }

        // The field of each screen, built on a store of its own.
        function field(screen, name) {
            const store = fixture.makeController({}).store
            if (screen === "lock") {
                const view = createTemporaryObject(lockComponent, scene, { store: store })
                return findChild(view, name || "unlockPIN")
            }
            if (screen === "onboarding") {
                const step = createTemporaryObject(onboardingComponent, scene)
                step.controller.store = store
                step.controller.usePIN = true
                return findChild(step, name || "createPIN")
            }
            const sheet = createTemporaryObject(sheetComponent, scene)
            sheet.controller.store = store
            sheet.controller.open()
            tryCompare(sheet, "opened", true)
            return findChild(sheet.contentItem, name || "settingsCreatePIN")
        }

        function test_digitsOnlyAtMostSix_data() {
            const inputs = [
                { name: "six typed digits", typed: "246810", expected: "246810" },
                { name: "a seventh typed digit", typed: "2468107", expected: "246810" },
                { name: "typed letters and signs", typed: "2a4-6 8", expected: "2468" },
                { name: "pasted digits", pasted: "135790", expected: "135790" },
                { name: "pasted beyond six", pasted: "987654321", expected: "987654" },
                { name: "pasted with a letter", pasted: "12ab34", expected: "" },
                { name: "pasted with a space", pasted: "123 456", expected: "" },
                { name: "pasted Arabic-Indic digits", pasted: "\u0661\u0662\u0663\u0664\u0665\u0666", expected: "" },
                { name: "pasted full-width digits", pasted: "\uff11\uff12\uff13\uff14\uff15\uff16", expected: "" },
                { name: "pasted superscripts", pasted: "\u00b9\u00b2\u00b3", expected: "" },
            ]
            const rows = []
            for (const screen of ["lock", "onboarding", "settings"]) {
                for (const input of inputs)
                    rows.push(Object.assign({ tag: screen + ": " + input.name, screen: screen }, input))
            }
            return rows
        }

        function test_digitsOnlyAtMostSix(data) {
            const input = field(data.screen)
            verify(input, data.screen)
            verify(input.visible)
            // A number pad where the platform has one, nothing remembered or predicted.
            verify(input.inputMethodHints & Qt.ImhDigitsOnly)
            verify(input.inputMethodHints & Qt.ImhSensitiveData)
            verify(input.inputMethodHints & Qt.ImhNoPredictiveText)
            compare(input.echoMode, TextInput.Password)
            input.forceActiveFocus()
            if (data.typed !== undefined) {
                for (const c of data.typed)
                    keyClick(c)
            } else {
                fixture.setClipboardText(data.pasted)
                input.paste()
            }
            compare(input.text, data.expected)
        }

        function test_accessibleTextIsTheMask_data() {
            return [
                { tag: "lock", screen: "lock", name: "unlockPIN", hint: "lock.a11y.pin_hint" },
                { tag: "onboarding: create", screen: "onboarding", name: "createPIN" },
                { tag: "onboarding: confirm", screen: "onboarding", name: "confirmPIN" },
                { tag: "settings: create", screen: "settings", name: "settingsCreatePIN" },
                { tag: "settings: confirm", screen: "settings", name: "settingsConfirmPIN" },
            ]
        }

        function test_accessibleTextIsTheMask(data) {
            fixture.activateAccessibility()
            const input = field(data.screen, data.name)
            verify(input, data.tag)
            // Named by its label, the placeholder, with its hint (if any) as the description,
            // also with the accessibility layer on as a screen reader turns it on.
            const name = input.placeholderText
            const description = data.hint ? qsTrId(data.hint) : ""
            verify(name.length > 0)
            verify(!data.hint || description.length > 0)
            compare(fixture.accessibleText(input).name, name)
            compare(fixture.accessibleText(input).description, description)
            input.forceActiveFocus()
            for (const c of "123456")
                keyClick(c)
            compare(input.text, "123456")
            tryCompare(input, "displayText", "\u2022".repeat(6)) // the dots drawn are unchanged

            const read = fixture.accessibleText(input)
            // Still an editable field with its own name and description, marked as a password field.
            verify(read.editable)
            verify(read.password)
            compare(read.name, name)
            compare(read.description, description)
            compare(read.value, "\u2022".repeat(6))
            compare(read.text, "\u2022".repeat(6))
            compare(read.characterCount, 6)
            // No reading of the text holds any digit (the name and description are the field's own,
            // as set before anything was typed).
            for (const piece of [read.value].concat(read.pieces))
                verify(!/[0-9]/.test(piece), "read: " + piece)

            // Nor can the PIN be copied or cut out of the field.
            fixture.setClipboardText("clipboard")
            input.selectAll()
            input.copy()
            compare(fixture.clipboardText(), "clipboard")
            input.cut()
            compare(fixture.clipboardText(), "clipboard")
            compare(input.text, "123456")
        }

        // Typing, erasing and every emptying of the field (a wrong PIN at the lock screen, the
        // sheet's save and cancel) send updates to the screen reader. Qt Quick puts the text
        // itself in those that carry text; what the bridge receives is the mask.
        function test_updatesCarryTheMask_data() {
            return [
                { tag: "lock: a wrong PIN", screen: "lock", fields: ["unlockPIN"], end: "wrongPIN" },
                { tag: "onboarding: erased", screen: "onboarding", fields: ["createPIN", "confirmPIN"], end: "erase" },
                { tag: "settings: saved", screen: "settings", fields: ["settingsCreatePIN", "settingsConfirmPIN"], end: "save" },
                { tag: "settings: cancelled", screen: "settings", fields: ["settingsCreatePIN", "settingsConfirmPIN"], end: "cancel" },
            ]
        }

        function test_updatesCarryTheMask(data) {
            fixture.activateAccessibility()
            const store = fixture.makeController({ pin: data.screen === "lock" ? "246810" : "" }).store
            let view
            if (data.screen === "lock") {
                view = createTemporaryObject(lockComponent, scene, { store: store })
            } else if (data.screen === "onboarding") {
                view = createTemporaryObject(onboardingComponent, scene)
                view.controller.store = store
                view.controller.usePIN = true
            } else {
                view = createTemporaryObject(sheetComponent, scene)
                view.controller.store = store
                view.controller.open()
                tryCompare(view, "opened", true)
                view = view.contentItem
            }
            const fields = data.fields.map(name => findChild(view, name))
            fields.forEach((f, i) => verify(f, data.fields[i]))
            frames.waitFor(view)

            fixture.recordAccessibleUpdates()
            for (const f of fields) {
                f.forceActiveFocus()
                for (const c of "135790")
                    keyClick(c)
                compare(f.text, "135790")
                if (data.end === "erase") {
                    keyClick(Qt.Key_Backspace)
                    keyClick(Qt.Key_Backspace)
                }
            }
            if (data.end === "wrongPIN") {
                keyClick(Qt.Key_Return)
                tryVerify(() => findChild(view, "unlockMessage").text.length > 0)
            } else if (data.end !== "erase") {
                mouseClick(findChild(view, data.end === "save" ? "savePIN" : "cancelPIN"))
            }
            fields.forEach((f, i) => tryVerify(() => f.text.length < 6, 5000, data.fields[i]))

            const updates = fixture.accessibleUpdates().filter(u => data.fields.includes(u.object))
            for (const name of data.fields) {
                const ofField = updates.filter(u => u.object === name)
                verify(ofField.length > 0, name)
                // The emptied field says that six characters went, as six dots.
                const deleted = ofField.filter(u => u.kind === "delete").map(u => u.text)
                if (data.end !== "erase")
                    verify(deleted.includes("\u2022".repeat(6)), name + " deleted: " + JSON.stringify(deleted))
            }
            for (const u of updates)
                verify(!/[0-9]/.test(u.text), u.object + " " + u.kind + ": " + u.text)
        }

        // Only the field with the keyboard reads as focused, not the sheet or screen around it: a
        // screen reader that finds the sheet first (after a click into it) speaks the digits
        // typed as keys of the sheet; into the field it speaks none.
        function test_onlyTheTypingFieldReadsFocused_data() {
            return [
                { tag: "lock", screen: "lock", name: "unlockPIN" },
                { tag: "settings: create", screen: "settings", name: "settingsCreatePIN" },
                { tag: "settings: confirm", screen: "settings", name: "settingsConfirmPIN" },
            ]
        }

        function test_onlyTheTypingFieldReadsFocused(data) {
            fixture.activateAccessibility()
            const input = field(data.screen, data.name)
            input.forceActiveFocus()
            tryVerify(() => input.activeFocus)
            compare(fixture.focusedAccessibles(scene.Window.window.contentItem), [data.name])
        }
    }
}
