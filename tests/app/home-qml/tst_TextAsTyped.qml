import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// What people type, and what the clinic store hands back, is drawn exactly as it was typed in
// every place that shows it: a daily note on Today's check-in card, a customer's name on the
// account card and in the staff queue, a booking's note in the appointments, a chat message in
// the customer's thread and in the staff inbox. Tags are not styled, a link is no link, an
// entity is not read, and a picture named in the text is never loaded, from a file or from an
// address (a local server and a watched folder would see it).
Item {
    id: scene
    width: 390
    height: 1800

    Component {
        id: homeComponent
        HomeView { anchors.fill: parent }
    }

    // The same characters laid out as plain text, to hold what a screen drew against.
    Text {
        id: plain
        visible: false
        textFormat: Text.PlainText
    }

    // A text styled on purpose, which loads the pictures it names.
    Component {
        id: loadingText
        Text { textFormat: Text.StyledText }
    }

    TestCase {
        name: "TextAsTyped"
        when: windowShown
        property var traps: ({})

        function init() {
            traps = fixture.makeImageTraps()
            verify(traps.http, "the traps for pictures are set")
        }

        // The text items under `item` (itself included) whose text holds `typed`.
        function textsHolding(item, typed, found) {
            found = found || []
            if (item.textFormat !== undefined && item.elide !== undefined && String(item.text).indexOf(typed) >= 0)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                textsHolding(item.children[i], typed, found)
            return found
        }

        // What `place` (the items under `scope`) does wrong with `typed`, one line a fault.
        function faultsDrawing(place, scope, typed) {
            verify(scope, place)
            let shown = []
            tryVerify(() => (shown = textsHolding(scope, typed)).length > 0, 10000, place + " shows no text holding " + typed)
            const faults = []
            for (const item of shown) {
                for (const property of ["font", "width", "wrapMode", "elide", "maximumLineCount", "lineHeight", "lineHeightMode"])
                    plain[property] = item[property]
                plain.text = item.text
                // Laid out as the plain characters are: nothing styled, hidden, read as an entity
                // or taken up by a picture.
                if (Math.abs(item.implicitWidth - plain.implicitWidth) > 0.5 || Math.abs(item.implicitHeight - plain.implicitHeight) > 0.5)
                    faults.push(place + " draws " + item.text + " in " + item.implicitWidth + " × " + item.implicitHeight
                                + ", not as typed in " + plain.implicitWidth + " × " + plain.implicitHeight)
                if (item.linkAt(item.width / 2, item.height / 2) !== "")
                    faults.push(place + " makes a link of " + item.text)
            }
            return faults
        }

        // The pictures anything drawn so far asked for. Once a text styled on purpose has had
        // its own pictures asked for, whatever the screens drew before would have been too.
        function picturesAskedFor() {
            createTemporaryObject(loadingText, scene, {
                text: '<img src="' + traps.http + '/control.png"><img src="' + traps.controlPicture + '">'
            })
            tryVerify(() => fixture.requestedPaths().indexOf("/control.png") >= 0, 15000, "the control picture was asked for")
            tryVerify(() => fixture.openedFiles().indexOf("control.png") >= 0, 15000, "the control file was opened")
            return fixture.requestedPaths().filter(path => path !== "/control.png").map(path => "asked the server for " + path)
                .concat(fixture.openedFiles().filter(name => name !== "control.png").map(name => "opened " + name))
        }

        function popTo(stack) {
            stack.currentItem.StackView.view.pop()
            tryCompare(stack, "depth", 1)
            tryCompare(stack, "busy", false)
        }

        function test_typedTextIsDrawnAsTyped_data() {
            return [
                { tag: "bold and italics", typed: "<b>bold</b> and <i>tilted</i>" },
                { tag: "a link", typed: '<a href="https://example.test/page">open me</a>' },
                { tag: "a picture in a local file", typed: '<img src="PICTURE"> look' },
                { tag: "a picture at an address", typed: '<img src="HTTP/typed.png"> look' },
                { tag: "an entity", typed: "Tom &amp; Jerry" },
                { tag: "an entity in markup", typed: "<p>Tom &amp; Jerry &lt;3</p>" },
            ]
        }

        function test_typedTextIsDrawnAsTyped(data) {
            const typed = data.typed.replace("PICTURE", traps.picture).replace("HTTP", traps.http)
            const store = fixture.makeStore({ language: "en", todayNote: typed })
            verify(fixture.signInAndWrite(store, typed), "the clinic took the name, the booking and the message")
            const home = createTemporaryObject(homeComponent, scene,
                                               { store: store, clinic: fixture.clinicOf(store), navigator: fixture.navigatorOf(store) })
            verify(home)
            tryCompare(home.controller, "bootstrapped", true)
            const today = findChild(home, "customerShell").current
            frames.waitFor(today)
            let faults = faultsDrawing("the check-in card", findChild(today, "todayCheckInCard"), typed)
                .concat(faultsDrawing("the account card", findChild(today, "clinicAccountTitle"), typed))

            const stack = findChild(today, "todayStack")
            home.navigator.open(Navigator.Appointments)
            tryCompare(stack, "depth", 2)
            tryCompare(stack, "busy", false)
            faults = faults.concat(faultsDrawing("the appointments", stack.currentItem, typed))
            popTo(stack)
            home.navigator.open(Navigator.Chat)
            tryCompare(stack, "depth", 2)
            tryCompare(stack, "busy", false)
            faults = faults.concat(faultsDrawing("the customer's thread", findChild(stack.currentItem, "clinicChatScreen"), typed))
            popTo(stack)

            home.clinic.startSwitchRole("manager")
            tryVerify(() => findChild(home, "staffShell") !== null)
            const shell = findChild(home, "staffShell")
            faults = faults.concat(faultsDrawing("the staff queue", findChild(shell, "staffQueueCard"), typed))
            home.navigator.staffTab = 3
            tryVerify(() => findChild(shell, "staffChatInboxScreen") !== null)
            faults = faults.concat(faultsDrawing("the staff inbox", findChild(shell, "staffChatInboxScreen"), typed))

            faults = picturesAskedFor().concat(faults)
            verify(faults.length === 0, "\n" + faults.join("\n"))
        }
    }
}
