import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// The whole app used for a while in a real window, as the desktop draws it (OpenGL on the
// threaded render loop): every tab, every sheet, the week strip's days and weeks, calendar pages,
// the history, the settings' screens, the clinic screens, a sign-in, a switch to the staff
// workspace through its tabs and back, both colour schemes and several window sizes, three
// rounds. After every step a frame is drawn; any warning printed meanwhile (the scene graph's
// and QML's included) fails the step that printed it, and a crash ends the run.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    TestCase {
        id: test
        name: "AppSoak"
        when: windowShown

        property int steps: 0
        property string lastStep: ""
        property var root: null
        property var home: null

        function windowRoot() { return scene.Window.window.contentItem }

        // One step done: a frame whose scene was synchronized after it is drawn (not one the
        // render thread had under way), and nothing was warned about.
        function settle(what) {
            ++steps
            verify(frames.waitFor(scene, 15000), what + ": no frame drawn")
            const warnings = fixture.warnings()
            verify(warnings.length === 0, "step " + steps + " (" + what + "): " + warnings.join("\n"))
            lastStep = what
        }
        // Scrolls the nearest flickable around `item` so that it stands in its upper part.
        function reveal(item) {
            for (let p = item.parent; p; p = p.parent) {
                if (p.contentItem !== undefined && p.contentY !== undefined && p.contentHeight !== undefined
                        && p.flick !== undefined && p.contentHeight > p.height) {
                    const at = item.mapToItem(p.contentItem, 0, 0).y
                    p.contentY = Math.max(0, Math.min(at - p.height / 3, p.contentHeight - p.height))
                    return
                }
            }
        }
        // The shown item named `name` (in the window, popups included), waited for.
        function shownItem(name, under) {
            let item = null
            tryVerify(() => (item = fixture.shown(under || windowRoot(), name, true)) !== null, 4000, name + " is not shown after " + lastStep)
            reveal(item)
            tryVerify(() => (item = fixture.shown(under || windowRoot(), name, false)) !== null, 2000,
                      name + " is not on screen after " + lastStep)
            return item
        }
        // A tap on `item`, once no sheet rises or falls (one that moves takes the tap).
        function tapItem(item, what) {
            tryVerify(() => fixture.sheetsAtRest(scene), 15000, "a sheet still moves after " + lastStep)
            mouseClick(item, item.width / 2, item.height / 2)
            settle(what)
        }
        function tap(name, under) {
            tapItem(shownItem(name, under), "tap " + name)
        }
        function showTab(id) {
            tap("lumaeTab-" + id, findChild(home, "customerShell"))
            tryCompare(home.navigator, "tab", id)
        }
        function resize(size) {
            scene.width = size[0]
            scene.height = size[1]
            tryCompare(scene.Window.window, "width", size[0])
            settle("window " + size[0] + "x" + size[1])
        }

        // Waits until `item` stands still in the window: the same place on two drawn frames in
        // a row (a page still scrolling or settling from the step before takes a tap elsewhere).
        function standStill(item, what) {
            let last = item.mapToItem(null, 0, 0)
            for (let still = 0, drawn = 0; still < 2; ++drawn) {
                verify(drawn < 600, what + " never stood still after " + lastStep)
                verify(frames.waitFor(scene, 15000), what + ": no frame drawn")
                const at = item.mapToItem(null, 0, 0)
                still = at.x === last.x && at.y === last.y ? still + 1 : 0
                last = at
            }
        }
        // A sheet raised by `open`, closed by `close` (a button inside it, or Escape). The opener
        // is tapped once, standing still: a tap that is lost fails the step.
        function sheet(sheetName, open, close) {
            const sheetItem = findChild(home, sheetName) || findChild(root, sheetName)
            verify(sheetItem, sheetName)
            standStill(shownItem(open), open)
            tap(open)
            tryVerify(() => sheetItem.opened, 15000, sheetName + " did not open after " + lastStep)
            settle(sheetName + " opened")
            if (close === "escape")
                keyClick(Qt.Key_Escape)
            else
                tap(close)
            tryCompare(sheetItem, "visible", false, 15000, sheetName + " did not close after " + lastStep)
            settle(sheetName + " closed")
        }

        function today() {
            showTab(0)
            const todayView = findChild(home, "todayView")
            verify(todayView)
            const controller = todayView.controller
            // Days of this week and of the two before, three of each tapped one after the other.
            for (const week of [0, -1, -2, 0]) {
                controller.weekOffset = week
                settle("week " + week)
                let tapped = 0
                for (let back = 0; back < 21 && tapped < 3; ++back) {
                    const day = new Date()
                    day.setDate(day.getDate() - back)
                    const item = fixture.shown(windowRoot(), "todayWeekDay-" + Qt.formatDate(day, "yyyy-MM-dd"), false)
                    if (!item)
                        continue
                    tapItem(item, "day " + item.objectName)
                    ++tapped
                }
                verify(tapped > 0, "no day of week " + week + " could be tapped")
            }
            sheet("dailyLogSheet", "todayEditLog", "cancelDailyLog")
            sheet("dailyLogSheet", "quickLog", "escape")
            sheet("periodEditorSheet", "logPeriod", "cancelPeriod")
            sheet("clinicSignInSheet", "clinicSignInEntry", "clinicSignInCloseButton")
            sheet("roleSwitcherSheet", "debugRoleSwitcherButton", "roleSwitcherCloseButton")
            sheet("symptomQuizCover", "symptomQuiz", "quizCloseButton")
        }

        // A clinic screen pushed over the shell, and back.
        function destination(which, label) {
            home.navigator.open(which)
            settle("open " + label)
            tap("clinicBackButton")
        }
        function clinicScreens() {
            const screens = [[Navigator.PreRegistration, "pre-registration"], [Navigator.Booking, "booking"],
                             [Navigator.Appointments, "appointments"], [Navigator.ExamCalendar, "exam calendar"],
                             [Navigator.Chat, "chat"], [Navigator.VisitHistory, "visit history"],
                             [Navigator.DailyStatus, "daily status"], [Navigator.Orders, "orders"], [Navigator.Care, "care"]]
            for (const [which, label] of screens)
                destination(which, label)
        }

        function calendar() {
            showTab(1)
            for (const button of ["calendarNextMonth", "calendarNextMonth", "calendarPrevMonth", "calendarPrevMonth",
                                  "calendarPrevMonth", "calendarPrevMonth", "calendarTodayButton"])
                tap(button)
            sheet("dailyLogSheet", "calendarEditDailyLog", "cancelDailyLog")
            sheet("periodEditorSheet", "calendarEditPeriodDates", "cancelPeriod")
        }

        function history() {
            showTab(2)
            const scroll = findChild(home, "historyScroll")
            verify(scroll)
            for (const y of [1, 0.5, 0]) {
                scroll.contentY = Math.max(0, (scroll.contentHeight - scroll.height) * y)
                settle("history scrolled to " + y)
            }
        }

        function settings() {
            showTab(3)
            sheet("pinSetupSheet", "setupPIN", "cancelPIN")
            const stack = findChild(home, "settingsStack")
            verify(stack)
            // A screen pushed on the settings' stack, and back once it stands (a stack busy with
            // its transition takes no taps).
            const pushed = (open, back) => {
                tap(open)
                tryCompare(stack, "depth", 2)
                tryCompare(stack, "busy", false)
                if (back)
                    tap(back)
                else
                    stack.pop()
                tryCompare(stack, "depth", 1)
                tryCompare(stack, "busy", false)
                settle(open + " closed")
            }
            pushed("remindersLink", "remindersBack")
            pushed("diagnosticsLink", "diagnosticsBack")
            pushed("openComponentGallery", "")
        }

        function signIn() {
            showTab(0)
            const sheetItem = findChild(home, "clinicSignInSheet")
            tap("clinicSignInEntry")
            tryCompare(sheetItem, "opened", true)
            tap("clinicRequestOTPButton")
            tap("clinicFillMockOTPButton")
            tap("clinicVerifyOTPButton")
            tryVerify(() => home.clinic.isSignedIn, 5000, "signed in")
            tryCompare(sheetItem, "visible", false)
            settle("signed in")
        }

        function staff() {
            showTab(0)
            const switcher = findChild(home, "roleSwitcherSheet")
            tap("debugRoleSwitcherButton")
            tryCompare(switcher, "opened", true)
            tap("roleOption-manager")
            tryVerify(() => findChild(root, "staffShell") !== null, 5000, "the staff shell shows")
            tryCompare(switcher, "visible", false)
            settle("staff shell")
            const shell = findChild(root, "staffShell")
            for (const id of [1, 2, 3, 0]) {
                tap("lumaeTab-" + id, shell)
                tryCompare(home.navigator, "staffTab", id)
            }
            for (const [which, label] of [[Navigator.Orders, "orders"], [Navigator.Care, "care plans"]])
                destination(which, label)
            // Screens left through the tab bar, which drops what the tab had pushed.
            for (const [which, label] of [[Navigator.CustomerStatus, "customer status"], [Navigator.Reminders, "reminders"],
                                          [Navigator.ChatInbox, "chat inbox"]]) {
                home.navigator.open(which)
                settle("open " + label)
                tap("lumaeTab-" + (which === Navigator.CustomerStatus ? 1 : 0), shell)
            }
            // Back to the customer's tabs through the role switcher.
            home.navigator.showRoleSwitcher = true
            tryCompare(switcher, "opened", true)
            settle("role switcher")
            tap("roleOption-customer")
            tryVerify(() => findChild(root, "staffShell") === null, 5000, "the customer tabs are back")
            tryCompare(switcher, "visible", false)
            settle("customer tabs")
        }

        function init() {
            if (!fixture.keychainAvailable())
                skip("needs the test command's D-Bus session with an unlocked keyring")
        }
        function cleanup() {
            fixture.setDark(false)
        }

        function test_everyScreenInTurnInARealWindow() {
            root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeApp() })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null, 10000)
            home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped, 10000)
            fixture.watch(scene.Window.window)
            // The watch hears QML's warnings.
            console.warn("soak: the watch is listening")
            compare(fixture.warnings().length, 1)
            fixture.clearWarnings()
            settle("first frame")
            verify(fixture.drawsWithOpenGL(), "not drawn with OpenGL: run this test through scripts/in-window")
            verify(fixture.drawsOnARenderThread(), "not drawn on the threaded render loop")

            const sizes = [[390, 844], [1024, 800], [800, 600], [1280, 640], [700, 1000]]
            for (let round = 0; round < 3; ++round) {
                resize(sizes[round])
                fixture.setDark(round === 1)
                settle(round === 1 ? "dark scheme" : "light scheme")
                today()
                clinicScreens()
                calendar()
                resize(sizes[round + 2])
                history()
                settings()
                if (round === 0)
                    signIn()
                staff()
            }
            console.log("soak: " + steps + " steps, " + fixture.frames() + " frames")
            verify(steps >= 300, steps + " steps")
        }
    }
}
