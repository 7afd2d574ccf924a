import QtQuick
import QtTest
import Vessora.Core
import Vessora.Tracking

Item {
    id: scene
    width: 390
    height: 2200

    Component {
        id: sheetComponent
        DailyLogView { anchors.fill: parent }
    }
    // The sheet in a 900 × 700 window.
    Component {
        id: desktopSheetComponent
        DailyLogView { width: 900; height: 658 }
    }
    SignalSpy {
        id: closeSpy
        signalName: "closeRequested"
    }

    TestCase {
        name: "DailyLogView"
        when: windowShown

        function makeSheet(options, day) {
            const store = fixture.makeStore(options)
            const sheet = createTemporaryObject(sheetComponent, scene,
                                                { store: store, date: new Date(day || "2026-11-18T00:00:00") })
            verify(sheet)
            closeSpy.clear()
            closeSpy.target = sheet
            frames.waitFor(sheet)
            return sheet
        }
        function tap(sheet, name) {
            const item = findChild(sheet, name)
            verify(item, "no " + name)
            frames.waitFor(item)
            mouseClick(item, item.width / 2, item.height / 2)
            return item
        }

        // Opening the sheet while a screen reader listens sends no name changes: the names the
        // controls get while the sheet is built are read with them. A later change still goes out.
        function test_openingTheSheetSendsNoNameChanges() {
            fixture.activateAccessibility()
            fixture.countNameChanges()
            const sheet = makeSheet({ language: "vi", sample: "calendar" }, "2026-10-31T08:00:00")
            compare(fixture.nameChanges(), 0)
            const save = findChild(sheet, "saveDailyLog")
            save.Accessible.name = save.Accessible.name + " ✓"
            compare(fixture.nameChanges(), 1)
        }

        // The title and the date keep clear of the lily in both languages.
        function test_theLilyLeavesTheHeaderTextsClear_data() {
            return [{ tag: "vi", language: "vi" }, { tag: "en", language: "en" }]
        }
        function test_theLilyLeavesTheHeaderTextsClear(data) {
            const sheet = makeSheet({ language: data.language })
            const lily = findChild(sheet, "dailyLogLily")
            const l = lily.mapToItem(sheet, 0, 0)
            for (const name of ["dailyLogTitle", "dailyLogDate"]) {
                const text = findChild(sheet, name)
                const t = text.mapToItem(sheet, 0, 0)
                const right = t.x + text.contentWidth
                const bottom = t.y + text.contentHeight
                const apart = right <= l.x || t.x >= l.x + lily.width || bottom <= l.y || t.y >= l.y + lily.height
                verify(apart, name + " runs under the lily: text to " + right + ", lily from " + l.x)
            }
        }

        // The footer stays over the scrolling content: the note field, below it at first, comes
        // clear of it when it takes the keyboard and stays clear as it grows by a line; a field
        // already in view is not moved.
        function test_theFocusedNoteComesOutFromUnderTheFooter() {
            const store = fixture.makeStore({})
            const sheet = createTemporaryObject(desktopSheetComponent, scene,
                                                { store: store, date: new Date("2026-11-18T00:00:00") })
            verify(sheet)
            frames.waitFor(sheet)
            const scroller = findChild(sheet, "dailyLogScroll")
            const footer = findChild(sheet, "dailyLogFooter")
            const note = findChild(sheet, "dailyNote")
            const noteBottom = () => note.mapToItem(sheet, 0, note.height).y
            verify(noteBottom() > footer.y, "the note starts clear of the footer: " + noteBottom())
            compare(scroller.contentY, 0)

            note.forceActiveFocus()
            verify(noteBottom() <= footer.y, "note ends at " + noteBottom() + ", footer at " + footer.y)
            verify(note.mapToItem(sheet, 0, 0).y >= 0)
            keyClick(Qt.Key_A)
            for (let i = 0; i < 3; ++i)
                keyClick(Qt.Key_Return)
            tryVerify(() => noteBottom() <= footer.y, 1000, "the grown note runs under the footer")

            const scrolled = scroller.contentY
            findChild(sheet, "cancelDailyLog").forceActiveFocus()
            verify(scroller.contentY < scrolled, "the done pill is brought back into view")
            note.forceActiveFocus()
            const settled = scroller.contentY
            findChild(sheet, "tag-Calm").forceActiveFocus()
            compare(scroller.contentY, settled)
        }

        // The flow buttons are one centred row with 8 between them, on a phone and in a 900 px
        // wide window alike.
        function test_theFlowRowIsCentredWithItsSpacing_data() {
            return [{ tag: "phone", component: sheetComponent }, { tag: "900 wide", component: desktopSheetComponent }]
        }
        function test_theFlowRowIsCentredWithItsSpacing(data) {
            const sheet = createTemporaryObject(data.component, scene,
                                                { store: fixture.makeStore({}), date: new Date("2026-11-18T00:00:00") })
            verify(sheet)
            frames.waitFor(sheet)
            const buttons = ["flow-Spotting", "flow-Light", "flow-Medium", "flow-Heavy"].map(name => findChild(sheet, name))
            for (const button of buttons)
                verify(button)
            // The circles, 70 across, each centred in its button.
            const centre = button => button.mapToItem(sheet, button.width / 2, 0).x
            for (let i = 1; i < buttons.length; ++i)
                fuzzyCompare(centre(buttons[i]) - centre(buttons[i - 1]) - 70, 8, 0.5)
            const middle = (centre(buttons[0]) + centre(buttons[buttons.length - 1])) / 2
            const scroller = findChild(sheet, "dailyLogScroll")
            fuzzyCompare(middle, scroller.mapToItem(sheet, scroller.width / 2, 0).x, 1)
        }

        // The note grows to four lines and then scrolls inside its frame: what is typed past the
        // fourth line, and the cursor with it, stays in sight.
        function test_aLongNoteScrollsWithTheCursorInView() {
            const sheet = makeSheet({})
            const note = findChild(sheet, "dailyNote")
            const editor = note.editor || note
            mouseClick(note, note.width / 2, note.height / 2)
            verify(editor.activeFocus)
            const cursorInView = () => {
                const box = note.mapToItem(sheet, 0, 0)
                const r = editor.cursorRectangle
                const at = editor.mapToItem(sheet, r.x, r.y)
                return at.y >= box.y - 0.5 && at.y + r.height <= box.y + note.height + 0.5
            }
            keyClick(Qt.Key_A)
            for (let i = 0; i < 3; ++i)
                keyClick(Qt.Key_Return)
            keyClick(Qt.Key_B)
            waitForItemPolished(note.parent)
            const fourLines = note.height
            verify(cursorInView(), "the fourth line's cursor is hidden")
            for (let i = 0; i < 5; ++i) {
                keyClick(Qt.Key_Return)
                keyClick(Qt.Key_C)
                waitForItemPolished(note.parent)
                compare(note.height, fourLines, "the note grows past four lines")
                verify(cursorInView(), "the cursor is hidden on line " + (5 + i))
            }
            compare(sheet.controller.note, "a\n\n\nb\nc\nc\nc\nc\nc")
        }

        function test_flowAndPeriodCoupleThroughTheButtons() {
            const sheet = makeSheet({})
            const toggle = findChild(sheet, "periodBleeding")
            tap(sheet, "periodBleeding")
            verify(toggle.checked)
            tap(sheet, "flow-Spotting")
            verify(!toggle.checked)
            verify(findChild(sheet, "flow-Spotting").isSelected)
            tap(sheet, "periodBleeding")
            verify(toggle.checked)
            verify(!findChild(sheet, "flow-Spotting").isSelected)
            tap(sheet, "flow-Heavy")
            verify(toggle.checked)
            tap(sheet, "flow-Heavy")
            verify(!findChild(sheet, "flow-Heavy").isSelected)
        }

        function test_pillTagsExcludeEachOther() {
            const sheet = makeSheet({})
            tap(sheet, "logMoreOptionsAccordion")
            wait(600) // the accordion opens
            tap(sheet, "tag-Pill taken")
            tap(sheet, "tag-Nausea")
            tap(sheet, "tag-Pill late")
            verify(!findChild(sheet, "tag-Pill taken").isSelected)
            verify(findChild(sheet, "tag-Pill late").isSelected)
            verify(findChild(sheet, "tag-Nausea").isSelected)
        }

        function test_saveWritesTheEncryptedJournalAndReschedulesOnce() {
            const sheet = makeSheet({})
            const runs = fixture.reminderRuns(sheet.store)
            tap(sheet, "tag-Calm")
            tap(sheet, "flow-Light")
            const note = findChild(sheet, "dailyNote")
            note.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_K)
            keyClick(Qt.Key_Space)
            tap(sheet, "saveDailyLog")
            // The sheet closes once the write has answered.
            tryCompare(closeSpy, "count", 1)
            const stored = fixture.storedJournal(sheet.store)
            const entry = stored.observations["2026-11-18"]
            compare(entry.note, " ok ")
            compare(entry.flow, "Light")
            compare(entry.tags, ["Calm"])
            compare(fixture.reminderRuns(sheet.store), runs + 1)
            compare(fixture.permissionRequests(sheet.store), 0)
        }

        function test_aFailedWriteKeepsTheSheetAndSaysSo() {
            const sheet = makeSheet({ language: "en" })
            const runs = fixture.reminderRuns(sheet.store)
            tap(sheet, "tag-Happy")
            sheet.controller.note = "kept"
            fixture.failWrites(sheet.store, true)
            tap(sheet, "saveDailyLog")
            // The store tells why (in the root alert); the sheet adds no text of its own.
            tryCompare(sheet.store, "errorMessageKey", "error.vault_save")
            verify(!findChild(sheet, "dailyLogError"))
            compare(closeSpy.count, 0)
            compare(findChild(sheet, "dailyNote").text, "kept")
            verify(findChild(sheet, "tag-Happy").isSelected)
            compare(fixture.reminderRuns(sheet.store), runs)
            compare(Object.keys(fixture.storedJournal(sheet.store).observations).length, 0)

            fixture.failWrites(sheet.store, false)
            tap(sheet, "saveDailyLog")
            tryCompare(closeSpy, "count", 1)
        }

        // A saved note long enough to be laid out only once the sheet is laid out (pasted in one
        // line) opens whole once the sheet is drawn; what is typed at its end is saved with it.
        function test_aLongSavedNoteOpensWholeAndTakesTyping() {
            const saved = "Homnayemthaymet".repeat(7000)
            const first = makeSheet({})
            first.controller.note = saved
            tap(first, "saveDailyLog")
            tryCompare(closeSpy, "count", 1)
            verify(fixture.storedJournal(first.store).observations["2026-11-18"].note === saved)

            const sheet = createTemporaryObject(sheetComponent, scene,
                                                { store: first.store, date: new Date("2026-11-18T00:00:00") })
            closeSpy.clear()
            closeSpy.target = sheet
            frames.waitFor(sheet)
            const note = findChild(sheet, "dailyNote")
            verify(note.editor.text === saved, "the note shows whole once the sheet is drawn")
            note.editor.forceActiveFocus()
            note.cursorPosition = saved.length
            keyClick(Qt.Key_X)
            verify(sheet.controller.note === saved + "x", "the typed key reaches the sheet")
            tap(sheet, "saveDailyLog")
            tryCompare(closeSpy, "count", 1)
            verify(fixture.storedJournal(sheet.store).observations["2026-11-18"].note === saved + "x")
        }

        function test_aChipsMenuPinsAndUnpinsAtOnce() {
            const sheet = makeSheet({})
            const menu = findChild(sheet, "favoriteMenu")
            const button = findChild(menu, "favoriteMenuButton")
            const acne = findChild(sheet, "tag-Acne")
            mouseClick(acne, acne.width / 2, acne.height / 2, Qt.RightButton)
            tryCompare(menu, "opened", true)
            compare(button.text, Localization.text("log.pin_favorite", AppLanguage.Vi))
            button.triggered()
            tryCompare(menu, "visible", false)
            tryVerify(() => fixture.storedJournal(sheet.store).favorites.indexOf("Acne") >= 0)
            verify(!acne.isSelected) // pinning does not select the chip
            compare(closeSpy.count, 0)

            const calm = findChild(sheet, "tag-Calm")
            mouseClick(calm, calm.width / 2, calm.height / 2, Qt.RightButton)
            tryCompare(menu, "opened", true)
            compare(button.text, Localization.text("log.unpin_favorite", AppLanguage.Vi))
            button.triggered()
            tryVerify(() => fixture.storedJournal(sheet.store).favorites.indexOf("Calm") < 0)
        }

        function test_aSavedDayLoadsBack() {
            const sheet = makeSheet({ sample: "calendar", language: "en" }, "2026-10-31T08:00:00")
            compare(findChild(sheet, "dailyLogDate").text, "Saturday, Oct 31")
            verify(findChild(sheet, "periodBleeding").checked)
            verify(findChild(sheet, "flow-Medium").isSelected)
            verify(findChild(sheet, "tag-Cramps").isSelected)
            verify(findChild(sheet, "tag-Calm").isSelected)
            verify(!findChild(sheet, "tag-Happy").isSelected)
            tap(sheet, "cancelDailyLog")
            compare(closeSpy.count, 1)
        }
    }
}
