import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// A note of letters without spaces, longer than a card, in a real window (OpenGL on the
// threaded render loop) of four sizes: on Today's check-in card and on the calendar's day card
// every drawn line ends inside the card, the card inside the window, and the note's ellipsis and
// the link to the whole note show under its last line.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    TestCase {
        name: "UnbrokenNoteInRealWindow"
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
        // The nearest ancestor of `item` named `name`.
        function ancestorNamed(item, name) {
            for (let p = item.parent; p; p = p.parent) {
                if (p.objectName === name)
                    return p
            }
            return null
        }

        function test_anUnbrokenNoteStaysInsideItsCard_data() {
            const rows = []
            for (const size of [[390, 844], [800, 600], [1024, 800], [1280, 640]]) {
                rows.push({ tag: "Today " + size[0] + "×" + size[1], width: size[0], height: size[1], tab: 0,
                            card: "todayCheckInCard", note: "todaySummaryNote", link: "todayShowWholeNote" })
                rows.push({ tag: "calendar " + size[0] + "×" + size[1], width: size[0], height: size[1], tab: 1,
                            card: "calendarDayCard", note: "calendarCheckinNote", link: "calendarShowWholeNote" })
            }
            return rows
        }
        function test_anUnbrokenNoteStaysInsideItsCard(data) {
            if (!fixture.keychainAvailable())
                skip("needs the test command's D-Bus session with an unlocked keyring")
            scene.width = data.width
            scene.height = data.height
            const typed = "Hômnayemthấymệtvàđaubụngnhiềuhơnhômqua".repeat(40)
            const root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeApp(typed), reports: fixture.reports() })
            verify(root)
            tryCompare(scene.Window.window, "width", data.width)
            tryVerify(() => findChild(root, "homeView") !== null, 10000)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped, 10000)
            fixture.watch(scene.Window.window)
            verify(frames.waitFor(root))
            verify(fixture.drawsWithOpenGL(), "not drawn with OpenGL: run this test through scripts/in-window")
            home.navigator.tab = data.tab

            let note = null
            tryVerify(() => (note = shownNamed(home, data.note)) !== null && note.text.endsWith("\u2026"), 10000,
                      data.note + " shows the note's start")
            const card = ancestorNamed(note, data.card)
            verify(card, data.card)
            verify(frames.waitFor(note))
            verify(note.lineCount > 1, "the note is drawn on " + note.lineCount + " line(s)")

            // Every line, the widest too, ends inside the note's width, and so inside the card.
            verify(note.contentWidth <= note.width + 0.5,
                   "a line of " + note.contentWidth + " px in a note " + note.width + " px wide")
            const window = scene.Window.window
            const noteBox = note.mapToItem(null, 0, 0)
            const cardBox = card.mapToItem(null, 0, 0)
            verify(noteBox.x >= cardBox.x && noteBox.x + note.contentWidth <= cardBox.x + card.width + 0.5,
                   "the note's lines run from " + noteBox.x + " to " + (noteBox.x + note.contentWidth)
                   + ", the card from " + cardBox.x + " to " + (cardBox.x + card.width))
            verify(cardBox.x + card.width <= window.width + 0.5, "the card ends at " + (cardBox.x + card.width)
                   + " in a window " + window.width + " px wide")
            // The last line, with the ellipsis, is inside the card, and the link under it.
            verify(noteBox.y + note.height <= cardBox.y + card.height + 0.5, "the note's last line is below its card")
            const link = shownNamed(card, data.link)
            verify(link, data.link)
            const linkBox = link.mapToItem(null, 0, 0)
            verify(linkBox.y >= noteBox.y + note.height - 0.5 && linkBox.y + link.height <= cardBox.y + card.height + 0.5,
                   "the link to the whole note shows under the note, inside the card")
            verify(linkBox.x + link.width <= cardBox.x + card.width + 0.5)
        }
    }
}
