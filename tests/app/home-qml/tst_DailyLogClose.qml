import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.Clinic
import Vessora.Tracking
import Vessora.App

// Closing the daily log sheet in the home shell: without edits the done pill, Escape and a tap
// outside close it at once and write nothing; with edits each of them asks first, and each
// answer does what it says (save through the sheet's own save, discard, keep editing).
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: homeComponent
        HomeView { anchors.fill: parent }
    }

    TestCase {
        name: "DailyLogClose"
        when: windowShown

        // The home shell with its daily log sheet open on 4 March 2026.
        function openSheet(options) {
            const store = fixture.makeStore(options || {})
            const home = createTemporaryObject(homeComponent, scene, { store: store, clinic: fixture.clinicOf(store), navigator: fixture.navigatorOf(store) })
            verify(home)
            const sheet = findChild(home, "dailyLogSheet")
            home.navigator.selectedDate = new Date(2026, 2, 4, 12, 0)
            home.navigator.showLog = true
            tryCompare(sheet, "opened", true)
            const view = sheet.shownItem
            compare(view.objectName, "dailyLogView")
            frames.waitFor(view)
            return { home: home, sheet: sheet, view: view }
        }
        function tap(root, name) {
            const item = findChild(root, name)
            verify(item, "no " + name)
            frames.waitFor(item)
            mouseClick(item, item.width / 2, item.height / 2)
            return item
        }
        function dialogOf(s) { return findChild(s.view, "dailyLogCloseDialog") }
        // Done, Escape or a tap on the dimmed window above the sheet.
        function close(s, how) {
            if (how === "done")
                tap(s.view, "cancelDailyLog")
            else if (how === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(scene, scene.width / 2, 10)
        }
        function storedDay() {
            const journal = JSON.parse(fixture.journalJson())
            return (journal.observations || {})["2026-03-04"]
        }
        function hasStoredTag(tag) {
            const day = storedDay()
            return day !== undefined && day.tags.indexOf(tag) >= 0
        }

        function test_withoutEditsItClosesAtOnce_data() {
            return [{ tag: "done", how: "done" }, { tag: "escape", how: "escape" }, { tag: "outside", how: "outside" }]
        }
        function test_withoutEditsItClosesAtOnce(data) {
            const s = openSheet({})
            const before = fixture.journalJson()
            verify(!s.view.holdsEdits)
            close(s, data.how)
            verify(!dialogOf(s).visible)
            tryCompare(s.sheet, "visible", false)
            compare(s.home.navigator.showLog, false)
            compare(fixture.journalJson(), before)
        }

        function test_withEditsItAsksAndEachAnswerDoesWhatItSays_data() {
            const rows = []
            for (const how of ["done", "escape", "outside"]) {
                for (const answer of ["save", "discard", "keep", "escapeKeeps", "tapOutsideKeeps"])
                    rows.push({ tag: how + ", " + answer, how: how, answer: answer })
            }
            return rows
        }
        function test_withEditsItAsksAndEachAnswerDoesWhatItSays(data) {
            const s = openSheet({})
            tap(s.view, "tag-Happy")
            verify(s.view.holdsEdits)
            close(s, data.how)
            const dialog = dialogOf(s)
            tryCompare(dialog, "opened", true)
            verify(s.sheet.visible)
            compare(s.home.navigator.showLog, true)
            verify(!hasStoredTag("Happy"))

            if (data.answer === "save") {
                tap(dialog.contentItem, "dailyLogCloseSave")
                tryCompare(s.sheet, "visible", false)
                compare(s.home.navigator.showLog, false)
                verify(hasStoredTag("Happy"))
            } else if (data.answer === "discard") {
                tap(dialog.contentItem, "dailyLogCloseDiscard")
                tryCompare(s.sheet, "visible", false)
                compare(s.home.navigator.showLog, false)
                verify(!hasStoredTag("Happy"))
            } else {
                if (data.answer === "keep")
                    tap(dialog.contentItem, "dailyLogCloseKeepEditing")
                else if (data.answer === "escapeKeeps")
                    keyClick(Qt.Key_Escape)
                else
                    mouseClick(scene, scene.width / 2, 10) // outside the question and the sheet
                tryCompare(dialog, "visible", false)
                wait(50)
                verify(!dialog.visible) // not asked again
                verify(s.sheet.opened)
                verify(s.view.holdsEdits)
                verify(findChild(s.view, "tag-Happy").isSelected)
                verify(!hasStoredTag("Happy"))
                // Asked again on the next close; the answers work from there too.
                close(s, data.how)
                tryCompare(dialog, "opened", true)
                tap(dialog.contentItem, "dailyLogCloseSave")
                tryCompare(s.sheet, "visible", false)
                verify(hasStoredTag("Happy"))
            }
        }

        // Save goes through the sheet's own save: a failed write keeps the sheet open with its
        // edits and the save error above the save button.
        function test_aFailedSaveKeepsTheSheetOpenWithTheError() {
            const s = openSheet({ failWrites: true })
            tap(s.view, "tag-Happy")
            close(s, "done")
            const dialog = dialogOf(s)
            tryCompare(dialog, "opened", true)
            tap(dialog.contentItem, "dailyLogCloseSave")
            tryCompare(dialog, "visible", false)
            // Told once, by the root alert: the sheet prints no error of its own. The failed
            // write is waited for (a slow run finishes it late), and the sheet is still open.
            tryCompare(s.home.store, "errorMessageKey", "error.vault_save")
            verify(s.sheet.opened)
            verify(!findChild(s.view, "dailyLogError"))
            verify(findChild(s.view, "tag-Happy").isSelected)
            verify(s.view.holdsEdits)
            compare(s.home.navigator.showLog, true)
        }

        // The question from the keyboard alone: the save button holds the focus, Tab moves on to
        // the other answers, Return runs the focused one.
        function test_theQuestionAnswersFromTheKeyboard() {
            const s = openSheet({})
            tap(s.view, "tag-Happy")
            keyClick(Qt.Key_Escape)
            const dialog = dialogOf(s)
            tryCompare(dialog, "opened", true)
            const save = findChild(dialog.contentItem, "dailyLogCloseSave")
            const discard = findChild(dialog.contentItem, "dailyLogCloseDiscard")
            const keep = findChild(dialog.contentItem, "dailyLogCloseKeepEditing")
            tryCompare(save, "activeFocus", true)
            keyClick(Qt.Key_Tab)
            verify(discard.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(keep.activeFocus)
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
            verify(s.sheet.opened)
            // Asked again and discarded from the keyboard.
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "opened", true)
            tryCompare(save, "activeFocus", true)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Return)
            tryCompare(s.sheet, "visible", false)
            verify(!hasStoredTag("Happy"))
        }

        // Undone edits are no edits: the sheet closes at once again.
        function test_anEditUndoneClosesAtOnce() {
            const s = openSheet({})
            tap(s.view, "tag-Happy")
            tap(s.view, "tag-Happy")
            verify(!s.view.holdsEdits)
            close(s, "done")
            verify(!dialogOf(s).visible)
            tryCompare(s.sheet, "visible", false)
        }
    }
}
