import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// The calendar's card of a logged period day, in a real window (OpenGL on the threaded render
// loop) of three widths, with a note of letters without spaces, a long note of words and a short
// one, each beside a tag line: the "period logged" mark stays in the title's row, beside the
// date, and the tag line and the note flow below both.
Item {
    id: scene
    width: 800
    height: 900

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    TestCase {
        name: "DayCardBadgeInRealWindow"
        when: windowShown

        // The item named `name` under `item` that is shown (visible with its ancestors), or null.
        function shownNamed(item, name) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = shownNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        // `item`'s box in `card`'s coordinates.
        function boxIn(card, item) {
            const at = item.mapToItem(card, 0, 0)
            return { top: at.y, bottom: at.y + item.height, left: at.x, right: at.x + item.width }
        }

        function test_theBadgeKeepsToTheTitlesRow_data() {
            const notes = [
                { kind: "3,000 letters", note: "Hômnayemthấymệtvàđaubụng".repeat(125) },
                { kind: "a long note of words", note: "Hôm nay em thấy mệt và đau bụng nhiều hơn hôm qua. ".repeat(12) },
                { kind: "a short note", note: "Trà gừng." },
            ]
            const rows = []
            for (const width of [800, 1024, 1440]) {
                for (const n of notes)
                    rows.push({ tag: n.kind + " at " + width + " px", width: width, note: n.note })
            }
            return rows
        }
        function test_theBadgeKeepsToTheTitlesRow(data) {
            if (!fixture.keychainAvailable())
                skip("needs the test command's D-Bus session with an unlocked keyring")
            scene.width = data.width
            scene.height = 900
            // Today is the fourth day of a logged period.
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeApp(data.note, ["Calm", "Cramps", "Headache"]),
                                                 reports: fixture.reports() })
            verify(root)
            tryCompare(scene.Window.window, "width", data.width)
            tryVerify(() => findChild(root, "homeView") !== null, 10000)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped, 10000)
            fixture.watch(scene.Window.window)
            verify(frames.waitFor(root))
            verify(fixture.drawsWithOpenGL(), "not drawn with OpenGL: run this test through scripts/in-window")
            home.navigator.tab = 1

            let card = null
            tryVerify(() => (card = shownNamed(home, "calendarDayCard")) !== null, 10000)
            let badge = null
            tryVerify(() => (badge = shownNamed(card, "calendarPeriodLogged")) !== null, 10000, "the period mark shows")
            const title = shownNamed(card, "calendarDayTitle")
            const summary = shownNamed(card, "calendarCheckinSummary")
            const note = shownNamed(card, "calendarCheckinNote")
            verify(title && summary && note, "the title, the tag line and the note show")
            verify(frames.waitFor(card))
            verify(frames.waitFor(card))

            const t = boxIn(card, title)
            const b = boxIn(card, badge)
            const s = boxIn(card, summary)
            const n = boxIn(card, note)
            const where = "title " + JSON.stringify(t) + ", mark " + JSON.stringify(b) + ", tag line "
                          + JSON.stringify(s) + ", note " + JSON.stringify(n)
            // In the title's row: within the title's height, after its text, inside the card.
            verify(b.top >= t.top - 0.5 && b.bottom <= t.bottom + 0.5, "the mark leaves the title's row: " + where)
            verify(b.left >= t.left + title.contentWidth - 0.5, "the mark covers the title: " + where)
            verify(b.right <= card.width + 0.5, "the mark runs out of the card: " + where)
            verify(badge.height > 0 && badge.width > 0)
            // The tag line, then the note, below both.
            const rowBottom = Math.max(t.bottom, b.bottom)
            verify(s.top >= rowBottom - 0.5, "the tag line is not below the title's row: " + where)
            verify(n.top >= s.bottom - 0.5, "the note is not below the tag line: " + where)
            verify(n.bottom <= card.height + 0.5, "the note runs out of the card: " + where)
        }
    }
}
