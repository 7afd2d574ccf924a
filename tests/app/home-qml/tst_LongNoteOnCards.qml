import QtQuick
import QtTest
import Vessora.Core
import Vessora.Tracking
import Vessora.App

// A note far longer than a card, on Today's check-in card and on the calendar's day card, in the
// home shell on Wednesday 11 March 2026: the card shows its start, cut between whole characters
// and ended by an ellipsis, and one tap on the link under it opens the daily log with the whole
// note in its field.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: homeComponent
        HomeView { anchors.fill: parent }
    }

    TestCase {
        name: "LongNoteOnCards"
        when: windowShown

        function makeHome(note) {
            const store = fixture.makeStore({ language: "en" })
            verify(fixture.saveNote(store, "2026-03-11", note))
            const home = createTemporaryObject(homeComponent, scene, { store: store, clinic: fixture.clinicOf(store), navigator: fixture.navigatorOf(store) })
            verify(home)
            return home
        }
        function content(home) { return findChild(home, "customerShell").current }
        // Scrolls the page around `item` so that it shows a third of the way down.
        function reveal(item) {
            for (let p = item.parent; p; p = p.parent) {
                if (p.contentY !== undefined && p.flick !== undefined && p.contentHeight > p.height) {
                    const at = item.mapToItem(p.contentItem, 0, 0).y
                    p.contentY = Math.max(p.originY, Math.min(at - p.height / 3, p.originY + p.contentHeight - p.height))
                    return
                }
            }
        }

        function test_aLongNoteShowsInPartWithTheWholeOneTapAway_data() {
            // A megabyte and more: letters in one line, emoji in one line, short lines. `ends`: where
            // within a piece a whole character ends (the line limit cuts before a break).
            return [
                { tag: "letters", tab: 0, piece: "Homnayemthaymet", count: 70000, ends: [...Array(15).keys()], noteName: "todaySummaryNote", link: "todayShowWholeNote" },
                { tag: "emoji", tab: 0, piece: "👍🏽🇻🇳😀", count: 100000, ends: [0, 4, 8], noteName: "todaySummaryNote", link: "todayShowWholeNote" },
                { tag: "short lines", tab: 0, piece: "Đau đầu nhẹ\n", count: 90000, ends: [11], noteName: "todaySummaryNote", link: "todayShowWholeNote" },
                { tag: "calendar, emoji", tab: 1, piece: "👍🏽🇻🇳😀", count: 100000, ends: [0, 4, 8], noteName: "calendarCheckinNote", link: "calendarShowWholeNote" },
                { tag: "calendar, short lines", tab: 1, piece: "Đau đầu nhẹ\n", count: 90000, ends: [11], noteName: "calendarCheckinNote", link: "calendarShowWholeNote" },
            ]
        }
        function test_aLongNoteShowsInPartWithTheWholeOneTapAway(data) {
            const note = data.piece.repeat(data.count)
            const home = makeHome(note)
            if (data.tab !== 0) {
                home.navigator.tab = data.tab
                tryCompare(content(home), "opacity", 1)
            }
            tryVerify(() => findChild(content(home), data.noteName) && findChild(content(home), data.noteName).visible)
            const shown = findChild(content(home), data.noteName)
            frames.waitFor(shown)
            // The start of the note, whole pieces only, then the ellipsis.
            const part = shown.text
            verify(part.length < 2000, "the card draws " + part.length + " characters")
            compare(part[part.length - 1], "\u2026")
            const start = part.slice(0, part.length - 1)
            verify(start.length > 0 && note.startsWith(start))
            verify(data.ends.indexOf(start.length % data.piece.length) >= 0, "cut at " + start.length)
            verify(shown.height < scene.height)

            const link = findChild(content(home), data.link)
            verify(link && link.visible)
            compare(link.Accessible.name, "Show the whole note")
            // Scrolled to, as one would under a note that fills the page (the dock floats over
            // the page's foot).
            reveal(link)
            frames.waitFor(link)
            mouseClick(link)
            const sheet = findChild(home, "dailyLogSheet")
            tryCompare(sheet, "opened", true)
            const field = findChild(sheet.shownItem, "dailyNote")
            verify(field)
            compare(field.text.length, note.length)
            verify(field.text === note, "the daily log does not hold the whole note")
        }

        // A note that fits is drawn as it is, without the link.
        function test_aShortNoteShowsWhole() {
            const note = "Slept well.\nNo cramps 👍🏽"
            const home = makeHome(note)
            const shown = findChild(content(home), "todaySummaryNote")
            tryCompare(shown, "visible", true)
            compare(shown.text, note)
            verify(!findChild(content(home), "todayShowWholeNote").visible)
        }
    }
}
