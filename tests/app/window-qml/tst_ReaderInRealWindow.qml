import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// What a screen reader reaches of the real app in a real window, through Qt's accessibility
// interfaces from the window down, as the desktop's bridge serves them. Every text drawn on
// Today's check-in card, the calendar's day card, the settings' updates card after a check that
// failed and the clinic sign-in sheet is in the tree with its words, itself or as what its
// control says; a note shown in part reads as drawn, the link to the whole note right after it.
// Each action a role switcher card offers does what it names: Toggle switches the role as Press
// does.
Item {
    id: scene
    width: 800
    height: 900

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    TestCase {
        name: "ReaderInRealWindow"
        when: windowShown

        property var root: null
        property var home: null

        function init() {
            if (!fixture.keychainAvailable())
                skip("needs the test command's D-Bus session with an unlocked keyring")
            fixture.activateAccessibility()
            const note = "Hôm nay em thấy mệt và đau bụng nhiều hơn hôm qua, uống trà gừng thấy đỡ. ".repeat(30)
            root = createTemporaryObject(rootComponent, scene,
                                         { controller: fixture.makeApp(note, ["Calm", "Cramps"]), reports: fixture.reports() })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null, 10000)
            home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped, 10000)
            fixture.watch(scene.Window.window)
            verify(frames.waitFor(root))
            verify(fixture.drawsWithOpenGL(), "not drawn with OpenGL: run this test through scripts/in-window")
        }
        function cleanup() {
            fixture.deactivateAccessibility()
            root = null
            home = null
        }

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
        function waitShown(name, what) {
            let found = null
            tryVerify(() => (found = shownNamed(scene.Window.window.contentItem, name)) !== null, 10000, what || name)
            verify(frames.waitFor(found))
            return found
        }
        function indexNamed(tree, name) {
            return tree.findIndex(node => node.objectName === name)
        }

        function test_everyTextDrawnIsRead_data() {
            return [
                { tag: "Today's check-in card", region: "todayCheckInCard", note: "todaySummaryNote",
                  link: "todayShowWholeNote", texts: ["todaySummaryLine"] },
                { tag: "the calendar's day card", tab: 1, region: "calendarDayCard", note: "calendarCheckinNote",
                  link: "calendarShowWholeNote", texts: ["calendarDayTitle", "calendarCheckinSummary"] },
                { tag: "the settings' updates card", tab: 3, region: "updateStatusText", regionIsParent: true,
                  check: "checkUpdatesButton", texts: ["updateStatusText", "settingsVersionText"] },
                { tag: "the clinic sign-in sheet", signIn: true, region: "clinicSignInSheet", texts: [] },
            ]
        }
        function test_everyTextDrawnIsRead(data) {
            if (data.tab !== undefined)
                home.navigator.tab = data.tab
            if (data.signIn)
                home.navigator.showSignInSheet = true
            if (data.check) {
                // A check that cannot reach the release manifest: its outcome is the status line.
                fixture.click(waitShown(data.check))
                waitShown("updateStatusText", "the failed check's status line")
            }
            let region = waitShown(data.region)
            if (data.regionIsParent)
                region = region.parent
            const named = data.texts.concat(data.note ? [data.note, data.link] : [])
            for (const name of named)
                waitShown(name)
            // Once the sheet has come in and the card's day has faded in.
            const settled = () => fixture.unreadTexts(region).length === 0
                && named.every(name => indexNamed(fixture.accessibleTree(scene.Window.window), name) >= 0)
            for (let waited = 0; waited < 3000 && !settled(); waited += 50)
                wait(50)
            compare(fixture.unreadTexts(region), [], "texts drawn that the reader never reaches")

            // The texts that carry the day's or the check's own words, read with those words.
            const tree = fixture.accessibleTree(scene.Window.window)
            for (const name of data.texts) {
                const text = shownNamed(region, name)
                const at = indexNamed(tree, name)
                verify(at >= 0, name + " is in the tree")
                compare(tree[at].name, text.text, name + " reads as drawn")
            }
            if (data.note) {
                // The note as drawn (its start, then the ellipsis), and the link to the whole note
                // next.
                const note = shownNamed(region, data.note)
                verify(note.text.endsWith("\u2026"), "the note is shown in part")
                const at = indexNamed(tree, data.note)
                verify(at >= 0, data.note + " is in the tree")
                compare(tree[at].name, note.text)
                compare(tree[at].role, 41 /* QAccessible::StaticText */)
                compare(indexNamed(tree, data.link), at + 1, "the link to the whole note follows the note")
            }
        }

        // Each action a role card offers, done through the accessibility interface, switches the
        // clinic session to the card's role (the sheet then closes).
        function test_eachActionOfARoleCardSwitchesTheRole_data() {
            return [
                { tag: "Toggle to customer", action: "Toggle", role: "customer" },
                { tag: "Press to customer", action: "Press", role: "customer" },
                { tag: "Toggle to guest", action: "Toggle", role: "guest", from: "customer" },
            ]
        }
        function test_eachActionOfARoleCardSwitchesTheRole(data) {
            if (data.from) {
                home.clinic.startSwitchRole(data.from)
                tryVerify(() => home.clinic.session && home.clinic.session.role === data.from, 5000)
            }
            home.navigator.showRoleSwitcher = true
            const card = waitShown("roleOption-" + data.role)
            const actions = fixture.accessibleActions(card)
            verify(actions.includes(data.action), data.action + " among " + actions)
            if (data.action === "Toggle")
                compare(actions[0], fixture.toggleActionName(), "Toggle is the card's first action")
            verify(fixture.doAccessibleAction(card, data.action))
            tryVerify(() => (home.clinic.session ? home.clinic.session.role : "guest") === data.role, 5000,
                      data.action + " switches the role to " + data.role)
            tryCompare(home.navigator, "showRoleSwitcher", false, 5000)
        }
    }
}
