import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.App

// Every sheet of the app, reached as a user reaches it through the root: opened, closed each
// way it can close, and opened again. A sheet that opens must stand inside the window with its
// controls answering taps (a dimmed window with nothing in it is the fault this guards).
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
        name: "SheetsReopen"
        when: windowShown

        function makeHome() {
            const root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeController({ language: "en" }) })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped)
            return { root: root, home: home }
        }
        // Scrolls the nearest flickable around `item` so that it stands in its upper part.
        function reveal(item) {
            for (let p = item.parent; p; p = p.parent) {
                if (p.contentItem !== undefined && p.contentY !== undefined && p.contentHeight !== undefined
                        && p.flick !== undefined) {
                    const at = item.mapToItem(p.contentItem, 0, 0).y
                    p.contentY = Math.max(0, Math.min(at - p.height / 3, p.contentHeight - p.height))
                    return
                }
            }
        }
        function onScreen(item) {
            const centre = item.mapToItem(scene, item.width / 2, item.height / 2)
            return item.visible && item.width > 0 && centre.x > 0 && centre.x < scene.width
                    && centre.y > 0 && centre.y < scene.height
        }
        function tap(item, what) {
            verify(item, "no " + what)
            reveal(item)
            tryVerify(() => item.visible && item.enabled && onScreen(item), 3000, what + " is not on screen")
            frames.waitFor(item)
            mouseClick(item, item.width / 2, item.height / 2)
        }
        // A control on a page that is still being built (the home screens load asynchronously,
        // a slow run builds them late) is waited for, not taken as missing.
        function tapNamed(parent, name) {
            tryVerify(() => findChild(parent, name) !== null, 5000, "no " + name)
            tap(findChild(parent, name), name)
        }
        function showTab(app, id) {
            tapNamed(app.home, "lumaeTab-" + id)
            tryCompare(app.home.navigator, "tab", id)
        }

        // --- The home shell's sheets -----------------------------------------------------------
        // open: how the user raises it; close: the control that closes it (button), Escape or a
        // tap on the dimmed strip above it (outside).
        readonly property var homeSheets: [
            { sheet: "dailyLogSheet", tab: 0, open: "todayEditLog", button: "cancelDailyLog" },
            { sheet: "dailyLogSheet", tab: 0, open: "quickLog", button: "cancelDailyLog" },
            { sheet: "dailyLogSheet", tab: 1, open: "calendarEditDailyLog", button: "cancelDailyLog" },
            { sheet: "periodEditorSheet", tab: 0, open: "logPeriod", button: "cancelPeriod" },
            { sheet: "periodEditorSheet", tab: 1, open: "calendarEditPeriodDates", button: "cancelPeriod" },
            { sheet: "clinicSignInSheet", tab: 0, open: "clinicSignInEntry", button: "clinicSignInCloseButton" },
            { sheet: "roleSwitcherSheet", tab: 0, open: "debugRoleSwitcherButton", button: "roleSwitcherCloseButton" },
        ]
        function test_homeSheetsReopenAfterEveryWayOfClosing_data() {
            const rows = []
            for (const row of homeSheets) {
                for (const way of ["button", "escape", "outside"])
                    rows.push(Object.assign({ tag: row.open + " closed by " + way, way: way }, row))
            }
            return rows
        }
        function test_homeSheetsReopenAfterEveryWayOfClosing(data) {
            const app = makeHome()
            if (data.tab !== 0)
                showTab(app, data.tab)
            const sheet = findChild(app.home, data.sheet)
            verify(sheet)
            for (let round = 1; round <= 3; ++round) {
                tapNamed(app.home, data.open)
                tryCompare(sheet, "opened", true)
                verify(sheet.shownItem, "round " + round + ": the sheet has no content")
                const close = findChild(sheet.shownItem, data.button)
                verify(close, data.button)
                tryVerify(() => onScreen(close), 2000, "round " + round + ": the sheet opened out of sight")
                if (round === 3)
                    break // the last round closes with the button whatever the row
                if (data.way === "button")
                    tap(close, data.button)
                else if (data.way === "escape")
                    keyClick(Qt.Key_Escape)
                else
                    mouseClick(scene, scene.width / 2, 8)
                tryCompare(sheet, "visible", false)
            }
            tap(findChild(sheet.shownItem, data.button), data.button)
            tryCompare(sheet, "visible", false)
            compare(app.root.controller.navigator.showLog, false)
            compare(app.root.controller.navigator.showPeriod, false)
            compare(app.home.navigator.showSignInSheet, false)
            compare(app.home.navigator.showRoleSwitcher, false)
        }

        // Opens `popup` with `open` three times; the first two openings close the given way
        // (a function), the last with `closeLast`. Each opening must show `probe()` on screen.
        function cycle(popup, open, probe, closeWay, closeLast) {
            for (let round = 1; round <= 3; ++round) {
                open()
                tryCompare(popup, "opened", true)
                tryVerify(() => probe() && onScreen(probe()), 2000, "round " + round + ": opened out of sight")
                if (round < 3)
                    closeWay()
                else
                    closeLast()
                tryCompare(popup, "visible", false)
            }
        }
        function outsideTap() { mouseClick(scene, scene.width / 2, 4) }
        function pressEscape() { keyClick(Qt.Key_Escape) }

        // --- Root and screen popups -------------------------------------------------------------
        function test_symptomQuizCoverReopens() {
            const app = makeHome()
            const cover = findChild(app.home, "symptomQuizCover")
            verify(cover)
            const close = () => tapNamed(cover.contentItem, "quizCloseButton")
            cycle(cover, () => tapNamed(app.home, "symptomQuiz"),
                  () => findChild(cover.contentItem, "quizCloseButton"), close, close)
            // Closed, the cover keeps no quiz behind it.
            tryVerify(() => findChild(cover.contentItem, "symptomQuizView") === null)
        }

        // Opened with a tap, a sheet or the quiz cover has the keyboard: Tab stays inside it and
        // no key reaches the page behind; Escape closes it without a click inside first, and the
        // keyboard is back on the page.
        function test_aSheetOpenedByTapHasTheKeyboard_data() {
            return [
                { tag: "daily log", sheet: "dailyLogSheet", tab: 0, open: "todayEditLog" },
                { tag: "sign-in", sheet: "clinicSignInSheet", tab: 0, open: "clinicSignInEntry" },
                { tag: "symptom quiz", sheet: "symptomQuizCover", tab: 0, open: "symptomQuiz" },
                { tag: "PIN", sheet: "pinSetupSheet", tab: 3, open: "setupPIN" },
            ]
        }
        function test_aSheetOpenedByTapHasTheKeyboard(data) {
            const app = makeHome()
            if (data.tab !== 0)
                showTab(app, data.tab)
            tryVerify(() => findChild(app.home, data.sheet) !== null)
            const sheet = findChild(app.home, data.sheet)
            tapNamed(app.home, data.open)
            tryCompare(sheet, "opened", true)
            const focused = () => scene.Window.activeFocusItem
            const inside = () => sheet.holds(focused())
            tryVerify(inside, 2000, "the sheet has no keyboard focus")
            const day = app.root.controller.navigator.selectedDate
            for (let i = 0; i < 3; ++i) {
                keyClick(Qt.Key_Tab)
                verify(inside(), "Tab " + (i + 1) + " left the sheet")
            }
            compare(app.root.controller.navigator.selectedDate, day)
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
            verify(!sheet.holds(focused()))
        }

        function test_settingsPinSheetReopens_data() {
            return [{ tag: "cancel", way: "button" }, { tag: "escape", way: "escape" }, { tag: "outside", way: "outside" }]
        }
        function test_settingsPinSheetReopens(data) {
            const app = makeHome()
            showTab(app, 3)
            tryVerify(() => findChild(app.home, "pinSetupSheet") !== null)
            const sheet = findChild(app.home, "pinSetupSheet")
            const cancel = () => tapNamed(sheet.contentItem, "cancelPIN")
            cycle(sheet, () => tapNamed(app.home, "setupPIN"), () => findChild(sheet.contentItem, "savePIN"),
                  data.way === "button" ? cancel : data.way === "escape" ? pressEscape : outsideTap, cancel)
        }

        function test_errorAlertReopens_data() {
            return [{ tag: "button", way: "button" }, { tag: "escape", way: "escape" }]
        }
        function test_errorAlertReopens(data) {
            const app = makeHome()
            const alert = findChild(app.root, "errorAlert")
            verify(alert)
            const button = () => tapNamed(alert.contentItem, "errorAlertButton")
            cycle(alert, () => { app.root.store.errorMessage = "Could not save" },
                  () => findChild(alert.contentItem, "errorAlertButton"), data.way === "button" ? button : pressEscape, button)
            compare(app.root.store.errorMessage, "")
        }

        function test_dailyLogFavouriteMenuReopens_data() {
            return [{ tag: "escape", way: "escape" }, { tag: "outside", way: "outside" }]
        }
        function test_dailyLogFavouriteMenuReopens(data) {
            const app = makeHome()
            tapNamed(app.home, "todayEditLog")
            const sheet = findChild(app.home, "dailyLogSheet")
            tryCompare(sheet, "opened", true)
            const log = sheet.shownItem
            const menu = findChild(log, "favoriteMenu")
            const chip = findChild(log, "tag-Calm")
            verify(menu && chip)
            const rightClick = () => {
                reveal(chip)
                frames.waitFor(chip)
                mouseClick(chip, chip.width / 2, chip.height / 2, Qt.RightButton)
            }
            // Outside the menu but inside the sheet: the bottom of the window.
            const away = data.way === "escape" ? pressEscape : () => mouseClick(scene, scene.width / 2, scene.height - 4)
            cycle(menu, rightClick, () => findChild(menu.contentItem, "favoriteMenuButton"), away, away)
            verify(sheet.opened)
        }

        function test_onboardingDatePickerReopens_data() {
            return [{ tag: "escape", way: "escape" }, { tag: "outside", way: "outside" }, { tag: "a picked day", way: "pick" }]
        }
        function test_onboardingDatePickerReopens(data) {
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeController({ language: "en", onboarded: false }) })
            tryVerify(() => findChild(root, "onboardingView") !== null)
            const view = findChild(root, "onboardingView")
            tapNamed(view, "ageConsent")
            tapNamed(view, "wellnessConsent")
            tapNamed(view, "onboardingContinue")
            tapNamed(view, "onboardingContinue")
            tryVerify(() => findChild(view, "lastPeriodDate") !== null)
            const popup = findChild(view, "lastPeriodPicker-popup")
            verify(popup)
            const pick = () => {
                const earlier = view.controller.lastPeriod
                earlier.setDate(earlier.getDate() - 1)
                tapNamed(popup.contentItem, "pickerDay-" + Qt.formatDate(earlier, "yyyy-MM-dd"))
            }
            const way = data.way === "escape" ? pressEscape : data.way === "outside" ? outsideTap : pick
            cycle(popup, () => tapNamed(view, "lastPeriodDate"), () => findChild(popup.contentItem, "pickerDay-title"), way, pressEscape)
        }
    }
}
