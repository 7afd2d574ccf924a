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
// and the PIN cannot be copied out.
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
                { tag: "lock", screen: "lock", name: "unlockPIN" },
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
            const name = input.Accessible.name
            const description = input.Accessible.description
            verify(name.length > 0)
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
    }
}
