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
            const home = createTemporaryObject(homeComponent, scene, { store: store, clinic: fixture.clinicOf(store) })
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
            const names = createTemporaryObject(spyComponent, scene, { target: home, signalName: "screenNameReported" })
            if (data.id === 0)
                mouseClick(tab(home, 2))
            mouseClick(tab(home, data.id))
            compare(home.controller.tab, data.id)
            tryCompare(content(home), "objectName", data.content)
            compare(names.signalArguments[names.count - 1][0], data.name)
            compare(tab(home, data.id).Accessible.name, Localization.text(data.key, "en"))
        }

        // At the end of each tab's scroll, its last controls stand clear of the floating dock and
        // the selected tab's name above it.
        function test_nothingStaysUnderTheDockAtTheEndOfAScroll_data() {
            return [
                { tag: "today", id: 0, scroll: "todayScroll", items: ["quickLog", "clinicSignInEntry"] },
                { tag: "calendar", id: 1, scroll: "calendarScroll", items: ["calendarEditDailyLog", "calendarEditPeriodDates"] },
            ]
        }
        function test_nothingStaysUnderTheDockAtTheEndOfAScroll(data) {
            const home = makeHome({ language: "vi" })
            if (data.id !== 0) {
                mouseClick(tab(home, data.id))
                tryCompare(content(home), "opacity", 1)
            }
            const scroller = findChild(content(home), data.scroll)
            verify(scroller)
            tryVerify(() => scroller.contentHeight > scroller.height)
            scroller.contentY = scroller.contentHeight - scroller.height
            const bar = findChild(home, "lumaeFlushTabBar")
            // The tab's name floats about 30 points above the bar.
            const dockTop = bar.mapToItem(home, 0, 0).y - 32
            for (const name of data.items) {
                const item = findChild(content(home), name)
                verify(item, name)
                const bottom = item.mapToItem(home, 0, item.height).y
                verify(bottom <= dockTop, name + " ends at " + bottom + ", under the dock from " + dockTop)
            }
        }

        function test_retappingTheCurrentTabSignalsNothing() {
            const home = makeHome({})
            const names = createTemporaryObject(spyComponent, scene, { target: home, signalName: "screenNameReported" })
            const tabs = createTemporaryObject(spyComponent, scene, { target: home.controller, signalName: "tabChanged" })
            const before = content(home)
            mouseClick(tab(home, 0))
            compare(names.count, 0)
            compare(tabs.count, 0)
            compare(content(home), before)
        }

        function test_aLanguageChangeRetitlesTheDock() {
            const home = makeHome({ language: "vi" })
            compare(tab(home, 1).Accessible.name, Localization.text("tab.calendar", "vi"))
            home.store.language = "en"
            compare(tab(home, 1).Accessible.name, Localization.text("tab.calendar", "en"))
        }

        function test_raisingShowLogOpensTheSheetForTheSelectedDayAndClosingWritesFalse() {
            const home = makeHome({})
            const sheet = findChild(home, "dailyLogSheet")
            const day = new Date(2026, 2, 4, 12, 0)
            home.store.selectedDate = day
            home.store.showLog = true
            tryCompare(sheet, "opened", true)
            compare(sheet.shownItem.objectName, "dailyLogView")
            compare(sheet.shownItem.date.getTime(), day.getTime())
            // A later pick does not move an open sheet.
            home.store.selectedDate = new Date(2026, 2, 5, 12, 0)
            compare(sheet.shownItem.date.getTime(), day.getTime())

            sheet.close()
            tryCompare(sheet, "visible", false)
            compare(home.store.showLog, false)
        }

        function test_theRootLoweringAFlagClosesItsSheet() {
            const home = makeHome({})
            const sheet = findChild(home, "periodEditorSheet")
            home.store.showPeriod = true
            tryCompare(sheet, "opened", true)
            compare(sheet.shownItem.objectName, "periodEditor")
            home.store.showPeriod = false
            tryCompare(sheet, "visible", false)
        }

        function test_aStoredManagerSessionSwapsInTheStaffShellOnceBootstrapped() {
            const home = makeHome({ session: "manager" })
            // The first render is the customer shell.
            verify(findChild(home, "customerShell").visible)
            tryCompare(home.controller, "bootstrapped", true)
            compare(home.controller.showsStaffShell, true)
            verify(!findChild(home, "customerShell").visible)
            const staff = findChild(home, "staffShell")
            verify(staff)
            compare(staff.clinic, home.clinic)
            compare(staff.store, home.store)
            // The preview of the personal tracker brings the tabs back, and Today is reported.
            const names = createTemporaryObject(spyComponent, scene, { target: home, signalName: "screenNameReported" })
            home.clinic.previewPersonalTracker = true
            verify(findChild(home, "customerShell").visible)
            compare(content(home).objectName, "todayView")
            compare(names.count, 1)
            compare(names.signalArguments[0][0], "Today")
        }

        function test_withoutASessionTheClinicIsEmptyButThePackages() {
            const home = makeHome({})
            tryCompare(home.controller, "bootstrapped", true)
            compare(home.clinic.session, undefined)
            verify(home.clinic.packages.length > 0)
            compare(home.clinic.appointments.length, 0)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
