import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// A message or a note far longer than a bubble or a card: the screen shows its start, cut
// between whole characters and ended by an ellipsis, its lines inside the bubble or the card (a
// word wider than the line breaks), and a tap on the link under it opens the whole text,
// read-only, in a sheet that closes again.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: chatComponent
        ClinicChatView { anchors.fill: parent }
    }
    Component {
        id: dailyComponent
        ClinicDailyStatusView { anchors.fill: parent }
    }
    Component {
        id: preregComponent
        ClinicPreRegistrationView { anchors.fill: parent }
    }

    TestCase {
        name: "LongClinicTexts"
        when: windowShown

        // Half a megabyte of emoji with skin tones and flags, of short lines, and of letters
        // without a space.
        function longText(kind) {
            if (kind === "letters")
                return "Hômnayemthấymệtvàđaubụng".repeat(20000)
            return kind === "emoji" ? "👍🏽🇻🇳😀".repeat(50000) : "Đau đầu nhẹ\n".repeat(40000) + "hết"
        }

        // The item named `name` under `item` that shows (other rows have one that does not).
        function shownChild(item, name) {
            if (item.objectName === name && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = shownChild(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // The part on screen, the link under it, and the whole text in the sheet the link opens.
        function checkShownInPartThenWhole(view, text, linkName) {
            tryVerify(() => shownChild(view, linkName), 5000, linkName)
            const link = shownChild(view, linkName)
            frames.waitFor(link)
            // The drawn part: the start of the text and an ellipsis, far shorter than the text.
            let part = ""
            let partItem = null
            const walk = item => {
                if (item.visible && typeof item.text === "string" && item.text.endsWith("\u2026") && item.text.length > part.length) {
                    part = item.text
                    partItem = item
                }
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(view)
            verify(part.length > 1 && part.length < 5000, "drawn: " + part.length)
            // Every line, the widest too, ends inside the text's width.
            verify(partItem.contentWidth <= partItem.width + 0.5,
                   "a line of " + partItem.contentWidth + " px in a text " + partItem.width + " px wide")
            const start = part.slice(0, part.length - 1)
            verify(text.startsWith(start))
            // Never half a character: not inside a surrogate pair, not before a skin tone.
            const next = text.charCodeAt(start.length)
            verify(!(next >= 0xDC00 && next <= 0xDFFF), "cut inside a pair")
            verify(!text.startsWith("\uD83C\uDFFD", start.length), "cut before a skin tone")

            // The link may lie below the window's edge under a long part: from the keyboard.
            link.forceActiveFocus()
            keyClick(Qt.Key_Space)
            const sheet = findChild(view, "clinicWholeTextSheet")
            tryCompare(sheet, "opened", true)
            const field = findChild(sheet.shownItem, "clinicWholeText")
            verify(field)
            verify(field.readOnly)
            compare(field.text.length, text.length)
            verify(field.text === text, "the sheet does not hold the whole text")
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
        }

        function test_aLongMessageShowsInPartAndWholeInASheet_data() {
            return [{ tag: "emoji", kind: "emoji" }, { tag: "short lines", kind: "lines" }, { tag: "letters", kind: "letters" }]
        }
        function test_aLongMessageShowsInPartAndWholeInASheet(data) {
            const view = createTemporaryObject(chatComponent, scene, fixture.makeDevice({ role: "customer", language: "en" }))
            const text = longText(data.kind)
            view.controller.draftText = text
            view.controller.markUrgent = false
            view.controller.startSend()
            checkShownInPartThenWhole(view, text, "chatShowWholeMessage")
        }

        function test_aLongCheckInNoteShowsInPartAndWholeInASheet_data() {
            return [{ tag: "emoji", kind: "emoji" }, { tag: "short lines", kind: "lines" }, { tag: "letters", kind: "letters" }]
        }
        function test_aLongCheckInNoteShowsInPartAndWholeInASheet(data) {
            const view = createTemporaryObject(dailyComponent, scene, fixture.makeDevice({ role: "customer", language: "en" }))
            const text = longText(data.kind)
            view.controller.note = text
            view.controller.startSave()
            checkShownInPartThenWhole(view, text, "dailyCheckInShowWholeNote")
        }

        function test_longPreRegistrationNotesShowInPartAndWholeInASheet_data() {
            return [{ tag: "emoji", kind: "emoji" }, { tag: "letters", kind: "letters" }]
        }
        function test_longPreRegistrationNotesShowInPartAndWholeInASheet(data) {
            const view = createTemporaryObject(preregComponent, scene, fixture.makeDevice({ role: "customer", language: "en" }))
            const text = longText(data.kind)
            view.controller.fullName = "Lê Thảo"
            view.controller.phone = "0911222333"
            view.controller.notes = text
            view.controller.startSubmit()
            checkShownInPartThenWhole(view, text, "preregShowWholeNotes")
        }
    }
}
