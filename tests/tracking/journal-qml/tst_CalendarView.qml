import QtQuick
import QtTest
import Vessora.Core
import Vessora.Tracking

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: calendarComponent
        CalendarView { anchors.fill: parent }
    }

    TestCase {
        name: "CalendarView"
        when: windowShown

        function makeView(options) {
            const store = fixture.makeStore(options)
            const view = createTemporaryObject(calendarComponent, scene, { store: store, navigator: fixture.navigatorOf(store) })
            verify(view)
            frames.waitFor(view)
            return view
        }
        function cell(view, key) {
            const found = findChild(view, "calendar-day-" + key)
            verify(found, "no cell " + key)
            return found
        }
        function column(view, key) {
            const c = cell(view, key)
            const grid = findChild(view, "calendarDayGrid")
            const x = c.mapToItem(grid, 0, 0).x
            return Math.round(x / (grid.width / 7))
        }
        function monthTitle(view, key) {
            return findChild(view, "calendar-month-" + key)
        }
        // Taps the centre of an item once the grid has settled after a page change.
        function tap(item) {
            frames.waitFor(item)
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function test_monthsLayMondayFirstWithTrailingDays_data() {
            return [
                { tag: "November 2026", now: "2026-11-18T10:00", first: "2026-11-01", column: 6, last: "2026-12-06" },
                { tag: "April 2026", now: "2026-04-10T10:00", first: "2026-04-01", column: 2, last: "2026-05-03" },
                { tag: "February 2027", now: "2027-02-10T10:00", first: "2027-02-01", column: 0, last: "2027-02-28" },
            ]
        }
        function test_monthsLayMondayFirstWithTrailingDays(data) {
            const view = makeView({ now: data.now })
            verify(monthTitle(view, data.first))
            compare(column(view, data.first), data.column)
            compare(column(view, data.last), 6)
            verify(!findChild(view, "calendar-day-" + data.last.substring(0, 8) + "00"))
        }

        function test_novemberShowsDecemberUpToTheSixthAsRealCells() {
            const view = makeView({})
            for (let day = 1; day <= 6; ++day)
                verify(cell(view, "2026-12-0" + day).visible)
            verify(!findChild(view, "calendar-day-2026-12-07"))
            verify(!findChild(view, "calendar-day-2026-10-31"))
        }

        function test_tappingATrailingDaySelectsItAndPages() {
            const view = makeView({})
            tap(cell(view, "2026-12-03"))
            tryVerify(() => monthTitle(view, "2026-12-01") !== null)
            compare(Qt.formatDate(view.navigator.selectedDate, "yyyy-MM-dd"), "2026-12-03")
            verify(cell(view, "2026-12-03").isSelected)
            verify(cell(view, "2026-12-03").inDisplayedMonth)
        }

        function test_pagingCrossesTheYear() {
            const view = makeView({ now: "2027-01-10T10:00" })
            tap(findChild(view, "calendarPrevMonth"))
            verify(monthTitle(view, "2026-12-01"))
            tap(findChild(view, "calendarNextMonth"))
            verify(monthTitle(view, "2027-01-01"))
            tap(findChild(view, "calendarPrevMonth"))
            tap(findChild(view, "calendarPrevMonth"))
            tap(findChild(view, "calendarTodayButton"))
            verify(monthTitle(view, "2027-01-01"))
        }

        function test_contraceptionHidesFertileDaysAndTheirLegend_data() {
            return [
                { tag: "without", contraception: false, legend: 4 },
                { tag: "with", contraception: true, legend: 3 },
            ]
        }
        function test_contraceptionHidesFertileDaysAndTheirLegend(data) {
            const view = makeView({ sample: "calendar", contraception: data.contraception })
            let fertile = 0, predicted = 0
            for (let day = 1; day <= 30; ++day) {
                const c = cell(view, "2026-11-" + (day < 10 ? "0" : "") + day)
                fertile += c.isFertile ? 1 : 0
                predicted += c.isPredicted ? 1 : 0
            }
            compare(fertile > 0, !data.contraception)
            verify(predicted > 0)
            const legend = findChild(view, "calendarLegend")
            let items = 0
            for (let i = 0; i < legend.children.length; ++i)
                if (legend.children[i].objectName.startsWith("legend-"))
                    ++items
            compare(items, data.legend)
            compare(findChild(view, "legend-fertile") !== null, !data.contraception)
        }

        function test_cellLabelsReadTheDateAndItsMarks_data() {
            return [
                { tag: "vi", language: "vi", date: "Thứ Hai, 2 tháng 11, 2026" },
                { tag: "en", language: "en", date: "Monday, November 2, 2026" },
            ]
        }
        function test_cellLabelsReadTheDateAndItsMarks(data) {
            const view = makeView({ sample: "calendar", language: data.language })
            const t = key => Localization.text(key, view.store.language)
            compare(cell(view, "2026-11-02").Accessible.name, data.date + t("calendar.a11y.logged"))
            const noted = cell(view, "2026-11-10")
            verify(noted.Accessible.name.endsWith(t("calendar.a11y.observed")))
            verify(!noted.Accessible.name.includes(t("calendar.a11y.logged")))
            // A predicted day reads the predicted mark; fertile days add nothing.
            for (let day = 20; day <= 30; ++day) {
                const c = cell(view, "2026-11-" + day)
                compare(c.Accessible.name.includes(t("calendar.a11y.predicted")), c.isPredicted)
            }
        }

        function test_selectedDayCardAndItsEditButtons() {
            const view = makeView({ sample: "calendar", language: "en" })
            tap(findChild(view, "calendarPrevMonth"))
            tap(cell(view, "2026-10-31"))
            compare(findChild(view, "calendarDayTitle").text, "Saturday, October 31, 2026")
            verify(findChild(view, "calendarPeriodLogged").visible)
            compare(findChild(view, "calendarCheckinSummary").text,
                    [Localization.flow("Medium", AppLanguage.En), Localization.tag("Calm", AppLanguage.En), Localization.tag("Cramps", AppLanguage.En)].join(" · "))

            tap(findChild(view, "calendarNextMonth"))
            tap(cell(view, "2026-11-19")) // tomorrow
            verify(findChild(view, "calendarNoCheckin").visible)
            verify(!findChild(view, "calendarEditDailyLog").enabled)
            verify(!findChild(view, "calendarEditPeriodDates").enabled)
            tap(findChild(view, "calendarEditDailyLog"))
            verify(!view.navigator.showLog)

            tap(findChild(view, "calendarTodayButton"))
            tap(findChild(view, "calendarEditDailyLog"))
            verify(view.navigator.showLog)
            tap(findChild(view, "calendarEditPeriodDates"))
            verify(view.navigator.showPeriod)
        }
    }
}
