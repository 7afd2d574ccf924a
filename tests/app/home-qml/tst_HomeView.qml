import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.Clinic
import Vessora.Tracking
import Vessora.App

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: homeComponent
        HomeView { anchors.fill: parent }
    }

    TestCase {
        name: "HomeView"
        when: windowShown

        function makeHome(options) {
            const store = fixture.makeStore(options || {})
            const home = createTemporaryObject(homeComponent, scene, { store: store, clinic: fixture.clinicOf(store), navigator: fixture.navigatorOf(store) })
            verify(home)
            return home
        }
        function tab(home, id) { return findChild(home, "lumaeTab-" + id) }
        function content(home) { return findChild(home, "customerShell").current }

        function test_dockTabsSwitchContentAndReportTheirNames_data() {
            return [
                { tag: "calendar", id: 1, content: "calendarView", name: "Calendar", key: "tab.calendar" },
                { tag: "history", id: 2, content: "historyView", name: "History", key: "tab.history" },
                { tag: "settings", id: 3, content: "settingsView", name: "Settings", key: "tab.settings" },
                { tag: "today", id: 0, content: "todayView", name: "Today", key: "tab.today" },
            ]
        }
        function test_dockTabsSwitchContentAndReportTheirNames(data) {
            const home = makeHome({ language: "en" })
            compare(content(home).objectName, "todayView")
            const names = createTemporaryObject(spyComponent, scene, { target: home.navigator, signalName: "screenNameChanged" })
            if (data.id === 0)
                mouseClick(tab(home, 2))
            mouseClick(tab(home, data.id))
            compare(home.navigator.tab, data.id)
            tryCompare(content(home), "objectName", data.content)
            verify(names.count > 0)
            compare(home.navigator.screenName, data.name)
            compare(tab(home, data.id).Accessible.name, Localization.text(data.key, AppLanguage.En))
        }

        // The other tabs' files load on their own after the first frame; a tab asked for before
        // that load has finished, or before it has started, shows at once all the same.
        function test_aTabAskedForWhileTheScreensLoadShowsAtOnce_data() {
            return [{ tag: "before the load" , afterFrame: false }, { tag: "while it loads", afterFrame: true }]
        }
        function test_aTabAskedForWhileTheScreensLoadShowsAtOnce(data) {
            const home = makeHome({ language: "en" })
            if (data.afterFrame)
                tryVerify(() => home.screensFile !== null)
            home.navigator.tab = 2
            verify(home.screens)
            tryCompare(content(home), "objectName", "historyView")
        }

        // The window sizes a desktop user gives the app: the phone-sized scene, the size it opens
        // at, a small screen, maximised full HD, short and wide, tall and narrow.
        readonly property var windowSizes: [[390, 844], [1024, 800], [800, 600], [1920, 1080], [1280, 640], [700, 1000]]
        // One row per window size and case.
        function rowsAtEverySize(cases) {
            const rows = []
            for (const size of windowSizes) {
                for (const c of cases)
                    rows.push(Object.assign({}, c, { tag: c.tag + " " + size[0] + "x" + size[1], width: size[0], height: size[1] }))
            }
            return rows
        }
        function cleanup() {
            scene.width = 390
            scene.height = 844
        }

        // At the end of each tab's scroll, its last controls stand clear of the floating dock and
        // the selected tab's name above it, whatever the window's size. The calendar's day card
        // grows with the selected day's period mark, check-in and note.
        function test_nothingStaysUnderTheDockAtTheEndOfAScroll_data() {
            const dayCard = ["calendarEditDailyLog", "calendarEditPeriodDates"]
            return rowsAtEverySize([
                { tag: "today", id: 0, scroll: "todayScroll", items: ["quickLog", "clinicSignInEntry"] },
                { tag: "calendar", id: 1, scroll: "calendarScroll", items: dayCard },
                { tag: "calendar period and check-in", id: 1, scroll: "calendarScroll", items: dayCard,
                  sample: "calendar", now: "2026-10-31T10:00", shows: ["calendarPeriodLogged", "calendarCheckinSummary"] },
                { tag: "calendar note", id: 1, scroll: "calendarScroll", items: dayCard,
                  sample: "calendar", now: "2026-11-10T10:00", shows: ["calendarCheckinNote"] },
                // The booking screen pushed on Today's stack, with the day's slots.
                { tag: "booking", id: 0, session: "customer", screen: Navigator.Booking, scroll: "clinicBookingScreen",
                  items: ["bookingSlot-0", "bookingSlot-2", "bookingSlot-4", "bookingSlotDetail", "bookingSubmitButton"] },
            ])
        }
        function test_nothingStaysUnderTheDockAtTheEndOfAScroll(data) {
            scene.width = data.width
            scene.height = data.height
            const options = { language: "vi" }
            if (data.sample) {
                options.sample = data.sample
                options.now = data.now
            }
            if (data.session)
                options.session = data.session
            const home = makeHome(options)
            compare(home.width, data.width)
            compare(home.height, data.height)
            if (data.id !== 0) {
                home.navigator.tab = data.id
                tryCompare(content(home), "opacity", 1)
            }
            if (data.screen !== undefined) {
                home.navigator.open(data.screen)
                tryVerify(() => findChild(content(home), data.scroll), 2000, data.scroll)
            }
            for (const name of data.shows || [])
                tryVerify(() => findChild(content(home), name) && findChild(content(home), name).visible, 2000, name)
            const scroller = findChild(content(home), data.scroll)
            verify(scroller)
            tryVerify(() => scroller.contentHeight > 0)
            const bar = findChild(home, "lumaeFlushTabBar")
            // The tab's name floats about 30 points above the bar.
            const dockTop = bar.mapToItem(home, 0, 0).y - 32
            for (const name of data.items) {
                // Parts of a page may be built after its first frame.
                tryVerify(() => findChild(content(home), name), 2000, name)
                const item = findChild(content(home), name)
                // Measured once the entrances have settled, at the end of the scroll.
                const bottom = () => {
                    scroller.contentY = scroller.originY + Math.max(0, scroller.contentHeight - scroller.height)
                    return item.mapToItem(home, 0, item.height).y
                }
                for (let i = 0; i < 40 && bottom() > dockTop; ++i)
                    wait(50)
                verify(bottom() <= dockTop, name + " ends at " + bottom() + ", under the dock from " + dockTop)
            }
        }

        function test_retappingTheCurrentTabSignalsNothing() {
            const home = makeHome({})
            const names = createTemporaryObject(spyComponent, scene, { target: home.navigator, signalName: "screenNameChanged" })
            const tabs = createTemporaryObject(spyComponent, scene, { target: home.navigator, signalName: "tabChanged" })
            const before = content(home)
            mouseClick(tab(home, 0))
            compare(names.count, 0)
            compare(tabs.count, 0)
            compare(content(home), before)
        }

        function test_aLanguageChangeRetitlesTheDock() {
            const home = makeHome({ language: "vi" })
            compare(tab(home, 1).Accessible.name, Localization.text("tab.calendar", AppLanguage.Vi))
            home.store.language = AppLanguage.En
            compare(tab(home, 1).Accessible.name, Localization.text("tab.calendar", AppLanguage.En))
        }

        function test_raisingShowLogOpensTheSheetForTheSelectedDayAndClosingWritesFalse() {
            const home = makeHome({})
            const sheet = findChild(home, "dailyLogSheet")
            const day = new Date(2026, 2, 4, 12, 0)
            home.navigator.selectedDate = day
            home.navigator.showLog = true
            tryCompare(sheet, "opened", true)
            compare(sheet.shownItem.objectName, "dailyLogView")
            compare(sheet.shownItem.date.getTime(), day.getTime())
            // A later pick does not move an open sheet.
            home.navigator.selectedDate = new Date(2026, 2, 5, 12, 0)
            compare(sheet.shownItem.date.getTime(), day.getTime())

            sheet.close()
            tryCompare(sheet, "visible", false)
            compare(home.navigator.showLog, false)
        }

        function test_theRootLoweringAFlagClosesItsSheet() {
            const home = makeHome({})
            const sheet = findChild(home, "periodEditorSheet")
            home.navigator.showPeriod = true
            tryCompare(sheet, "opened", true)
            compare(sheet.shownItem.objectName, "periodEditor")
            home.navigator.showPeriod = false
            tryCompare(sheet, "visible", false)
        }

        function test_aStoredManagerSessionSwapsInTheStaffShellOnceBootstrapped() {
            const home = makeHome({ session: "manager" })
            // The first render is the customer shell.
            verify(findChild(home, "customerShell").visible)
            tryCompare(home.controller, "bootstrapped", true)
            compare(home.navigator.showsStaffShell, true)
            verify(!findChild(home, "customerShell").visible)
            const staff = findChild(home, "staffShell")
            verify(staff)
            compare(staff.clinic, home.clinic)
            compare(staff.store, home.store)
            // The preview of the personal tracker brings the tabs back, and Today is reported.
            compare(home.navigator.screenName, "StaffQueue")
            const names = createTemporaryObject(spyComponent, scene, { target: home.navigator, signalName: "screenNameChanged" })
            home.clinic.previewPersonalTracker = true
            verify(findChild(home, "customerShell").visible)
            compare(content(home).objectName, "todayView")
            compare(names.count, 1)
            compare(home.navigator.screenName, "Today")
        }

        function test_withoutASessionTheClinicIsEmptyButThePackages() {
            const home = makeHome({})
            tryCompare(home.controller, "bootstrapped", true)
            compare(home.clinic.session, undefined)
            const sizes = fixture.clinicListSizes(home.store)
            verify(sizes.packages > 0)
            compare(sizes.appointments, 0)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
