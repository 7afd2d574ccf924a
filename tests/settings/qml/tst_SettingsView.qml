import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.Settings

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: settingsComponent
        SettingsView { anchors.fill: parent }
    }

    TestCase {
        name: "SettingsView"
        when: windowShown

        function makeView(options) {
            const objects = fixture.makeSettings(options || {})
            const view = createTemporaryObject(settingsComponent, scene, objects)
            verify(view)
            return view
        }
        function child(root, name) {
            const item = findChild(root, name)
            verify(item, name)
            return item
        }
        function scrollTo(view, item) {
            const scroll = child(view, "settingsScroll")
            const y = item.mapToItem(scroll.contentItem, 0, 0).y
            scroll.contentY = Math.max(0, Math.min(y - 100, scroll.contentHeight - scroll.height))
            wait(20)
        }

        function test_stepperSavesOnceAndReschedules() {
            const view = makeView({ language: "en" })
            const box = child(view, "cycleStepperBox")
            scrollTo(view, box)
            const writes = fixture.journalWrites()
            const before = fixture.reschedules()
            box.increase()
            box.valueModified()
            // Written on the store's save thread; the reschedule follows the answer.
            tryVerify(() => fixture.journalWrites() === writes + 1)
            tryVerify(() => fixture.reschedules() === before + 1)
            compare(child(view, "cycleStepperLabel").text, "Cycle length: 29\u00a0days")
            compare(box.to, 60)
            compare(child(view, "periodStepperBox").to, 14)
            compare(child(view, "periodStepperBox").from, 1)
        }

        function test_aFailedSavePutsTheStepperBack() {
            const view = makeView({ language: "en", failWrites: true })
            const box = child(view, "cycleStepperBox")
            box.increase()
            box.valueModified()
            tryCompare(box, "value", 28)
            compare(view.store.errorMessageKey, "error.vault_save")
        }

        function test_languageSwitchRedrawsAtOnce() {
            const view = makeView({ language: "vi" })
            const header = child(view, "settingsHeader")
            const vi = header.text
            mouseClick(child(view, "language-en"))
            compare(view.store.language, AppLanguage.En)
            compare(header.text, "Settings")
            verify(header.text !== vi)
            compare(child(view, "cycleStepperLabel").text, "Cycle length: 28\u00a0days")
            compare(child(view, "language-en").title, "English")
        }

        // The focus picker shows the stored choice in each new language, also one that is not
        // the first, and is as wide as its widest text in that language; a language switch
        // stores nothing of the focus.
        function test_aLanguageSwitchKeepsTheChosenFocus_data() {
            return [{ tag: "Monitor irregular cycles, from Vietnamese", focus: "Monitor irregular cycles", steps: 1, from: "vi", to: "en" },
                    { tag: "Just exploring, from English", focus: "Just exploring", steps: 2, from: "en", to: "vi" }]
        }
        function test_aLanguageSwitchKeepsTheChosenFocus(data) {
            const languages = { vi: AppLanguage.Vi, en: AppLanguage.En }
            const shows = language => Localization.text("focus." + data.focus, languages[language])
            // How wide the picker is when the screen opens in the other language.
            const opened = makeView({ language: data.to })
            const widthThere = child(opened, "focusPicker").implicitContentWidth
            opened.destroy()

            const view = makeView({ language: data.from })
            const picker = child(view, "focusPicker")
            const widthHere = picker.implicitContentWidth
            verify(widthHere !== widthThere)
            scrollTo(view, picker)
            const writes = fixture.journalWrites()
            picker.forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < data.steps; ++i)
                keyClick(Qt.Key_Down)
            tryVerify(() => fixture.journalWrites() === writes + data.steps)
            compare(fixture.storedFocus(), data.focus)
            const chosen = fixture.journalWrites()
            compare(picker.currentIndex, data.steps)
            compare(picker.displayText, shows(data.from))

            scrollTo(view, child(view, "languagePicker"))
            mouseClick(child(view, "language-" + data.to))
            compare(view.store.language, languages[data.to])
            compare(picker.currentIndex, data.steps)
            compare(picker.displayText, shows(data.to))
            verify(picker.displayText !== shows(data.from))
            compare(picker.implicitContentWidth, widthThere)

            mouseClick(child(view, "language-" + data.from))
            compare(view.store.language, languages[data.from])
            compare(picker.currentIndex, data.steps)
            compare(picker.displayText, shows(data.from))
            compare(picker.implicitContentWidth, widthHere)

            compare(fixture.journalWrites(), chosen)
            compare(fixture.storedFocus(), data.focus)
        }

        function test_pinSetupThenLock() {
            const view = makeView({ language: "en" })
            const setup = child(view, "setupPIN")
            scrollTo(view, setup)
            mouseClick(setup)
            const sheet = findChild(view, "pinSetupSheet")
            verify(sheet)
            tryCompare(sheet, "opened", true)
            const save = findChild(sheet.contentItem, "savePIN")
            verify(!save.enabled)
            sheet.controller.pin = "246810"
            sheet.controller.confirmation = "246810"
            verify(save.enabled)
            mouseClick(save)
            verify(view.store.hasPIN)
            verify(!sheet.controller.shown)
            compare(sheet.controller.pin, "")
            tryCompare(sheet, "visible", false)
            const lock = child(view, "lockAppButton")
            verify(child(view, "pinEnabledLabel").visible)
            scrollTo(view, lock)
            mouseClick(lock)
            verify(view.store.locked)
        }

        function test_pinSheetByKeyboard() {
            const view = makeView({ language: "en" })
            const setup = child(view, "setupPIN")
            scrollTo(view, setup)
            mouseClick(setup)
            const sheet = findChild(view, "pinSetupSheet")
            tryCompare(sheet, "opened", true)
            const create = findChild(sheet.contentItem, "settingsCreatePIN")
            const confirm = findChild(sheet.contentItem, "settingsConfirmPIN")
            // The first field has the keyboard as the sheet opens; Tab goes on to the second.
            tryVerify(() => create.activeFocus)
            for (const key of [Qt.Key_2, Qt.Key_4, Qt.Key_6, Qt.Key_8, Qt.Key_1, Qt.Key_0])
                keyClick(key)
            // Return before the confirmation matches saves nothing.
            keyClick(Qt.Key_Return)
            verify(!view.store.hasPIN)
            keyClick(Qt.Key_Tab)
            verify(confirm.activeFocus)
            verify(findChild(confirm, "focusRing").visible)
            for (const key of [Qt.Key_2, Qt.Key_4, Qt.Key_6, Qt.Key_8, Qt.Key_1, Qt.Key_0])
                keyClick(key)
            compare(sheet.controller.confirmation, "246810")
            keyClick(Qt.Key_Return)
            verify(view.store.hasPIN)
            verify(!sheet.controller.shown)
        }

        function test_pinSheetReadsInDark() {
            Appearance.dark = true
            const view = makeView({ language: "en" })
            view.pinSetup.open()
            const sheet = findChild(view, "pinSetupSheet")
            tryCompare(sheet, "opened", true)
            for (const name of ["settingsCreatePIN", "settingsConfirmPIN"]) {
                const field = findChild(sheet.contentItem, name)
                // The placeholder is the body ink, half strong: legible on the dark card.
                const placeholder = field.placeholderTextColor
                verify(placeholder.a >= 0.5, name)
                verify(Qt.colorEqual(Qt.rgba(placeholder.r, placeholder.g, placeholder.b, 1), LUMAEPalette.ink), name)
            }
            Appearance.dark = false
        }

        function test_switchRowsReadOnAndOff_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }

        function test_switchRowsReadOnAndOff(data) {
            Appearance.dark = data.dark
            const view = makeView({ language: "en" })
            const toggle = child(view, "hormonalToggleSwitch")
            scrollTo(view, toggle)
            const track = findChild(toggle, "switchTrack")
            const wasOn = toggle.checked
            const writes = fixture.journalWrites()
            mouseClick(toggle)
            compare(toggle.checked, !wasOn)
            tryVerify(() => fixture.journalWrites() === writes + 1)
            // On is the fixed plum in both schemes, never the window palette's dark.
            if (toggle.checked)
                tryCompare(track, "color", LUMAEPalette.plumFixed)
            else
                verify(!Qt.colorEqual(track.color, LUMAEPalette.plumFixed))
            Appearance.dark = false
        }

        function test_reportEntryShowsDraftAndQueue_data() {
            return [
                { tag: "one", queued: 1, line: "1 report waiting to be sent" },
                { tag: "two", queued: 2, line: "2 reports waiting to be sent" },
            ]
        }

        function test_reportEntryShowsDraftAndQueue(data) {
            const view = makeView({ language: "en", queued: data.queued, draft: true })
            verify(child(view, "draftBadge").visible)
            compare(child(view, "queuedReportsLine").text, data.line)
            verify(child(view, "queuedReportsLine").visible)
            const entry = child(view, "openReportForm")
            scrollTo(view, entry)
            mouseClick(entry)
            verify(view.reports.showReportForm)
            compare(view.reports.formState.formText, "draft")
        }

        function test_updateCardFollowsACheck() {
            const view = makeView({ language: "en" })
            const check = child(view, "checkUpdatesButton")
            const status = child(view, "updateStatusText")
            verify(!status.visible)
            mouseClick(check)
            verify(!check.enabled)
            verify(child(view, "checkUpdatesSpinner").visible)
            compare(child(view, "checkUpdatesTitle").text, "Checking…")
            fixture.answerCheck("same")
            verify(check.enabled)
            verify(status.visible)
            compare(status.text, "You're on the latest version.")
            mouseClick(check)
            fixture.answerCheck("offline")
            compare(status.text, "Couldn't check. Try again when you're online.")
            mouseClick(check)
            fixture.answerCheck("newer")
            verify(!status.visible)
            verify(child(view, "settingsUpdateBox").visible)
            compare(child(view, "settingsUpdateVersions").text, "0.1.1 (1) → 0.2.0 (14)")
            compare(child(view, "settingsUpdateNotes").text, "Faster.")
        }

        function test_versionLineAndPushedScreens() {
            const view = makeView({ language: "en" })
            compare(child(view, "settingsVersionText").text, "LUMÁE 0.1.1 (1)")
            const link = child(view, "remindersLink")
            scrollTo(view, link)
            mouseClick(link)
            const stack = child(view, "settingsStack")
            tryCompare(stack, "depth", 2)
            tryVerify(() => !stack.busy)
            verify(stack.currentItem.objectName === "reminderSettingsView")
            // The doubles' notification center is the system's: reminders come while the app is closed.
            compare(child(stack.currentItem, "reminderDeliveryText").text, "Reminders come even when LUMÁE is closed.")
        }

        // The reminder rows keep their switches inside their own rows, clear of the dividers
        // between them, with the longer Vietnamese labels too.
        function test_reminderRowsKeepClearOfTheirDividers_data() {
            return [{ tag: "en", language: "en" }, { tag: "vi", language: "vi" }]
        }
        function test_reminderRowsKeepClearOfTheirDividers(data) {
            const view = makeView({ language: data.language })
            const link = child(view, "remindersLink")
            scrollTo(view, link)
            mouseClick(link)
            const stack = child(view, "settingsStack")
            tryCompare(stack, "depth", 2)
            tryVerify(() => !stack.busy)
            const screen = stack.currentItem
            frames.waitFor(screen)
            const names = ["dailyReminderToggle", "periodReminderToggle", "pillReminderToggle", "explicitReminderToggle"]
            let previousBottom = -1
            for (const name of names) {
                const row = child(screen, name)
                const toggle = child(screen, name + "Switch")
                const rowTop = row.mapToItem(screen, 0, 0).y
                const top = toggle.mapToItem(screen, 0, 0).y
                verify(top >= rowTop && top + toggle.height <= rowTop + row.height,
                       name + ": the switch leaves its row")
                // Two gaps and the divider between one row and the next.
                verify(rowTop - previousBottom >= 2 * LUMAESpacing.small + 1 || previousBottom < 0,
                       name + " comes " + (rowTop - previousBottom) + " below the row above")
                previousBottom = rowTop + row.height
            }
        }
    }
}
