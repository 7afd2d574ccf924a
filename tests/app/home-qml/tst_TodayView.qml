import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.Tracking
import Vessora.App

// The Today screen inside the home shell, on Wednesday 11 March 2026, 09:00.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: homeComponent
        HomeView { anchors.fill: parent }
    }
    Component {
        id: stripComponent
        TodayWeekStrip {}
    }

    SignalSpy {
        id: dayTransitions
        signalName: "dayTransitionRunningChanged"
    }

    TestCase {
        name: "TodayView"
        when: windowShown
        property var home: null

        function makeToday(options) {
            const store = fixture.makeStore(options || {})
            home = createTemporaryObject(homeComponent, scene, { store: store, clinic: fixture.clinicOf(store), navigator: fixture.navigatorOf(store) })
            verify(home)
            const today = findChild(home, "customerShell").current
            compare(today.objectName, "todayView")
            // The first frame, then one with what is built after it laid out.
            frames.waitFor(today)
            frames.waitFor(today)
            return today
        }
        function tile(today, key) { return findChild(today, "todayWeekDay-" + key) }

        // Focusing another day cross-fades the headline and brings the today button in, the row
        // making room with the row spring; under reduce motion both take the short ease-out.
        function test_theDateRowAnimatesAChangeOfDay_data() {
            return [
                { tag: "spring", reduce: false },
                { tag: "reduce motion", reduce: true },
            ]
        }
        function test_theDateRowAnimatesAChangeOfDay(data) {
            fixture.setReduceMotion(data.reduce)
            try {
                const today = makeToday({ language: "en" })
                const row = findChild(today, "todayDateRow")
                verify(row)
                compare(row.rowDuration, data.reduce ? 120 : LUMAEMotion.springDuration(0.28, 0.84, false))
                if (!data.reduce)
                    verify(row.rowDuration > 120)
                const button = findChild(today, "todayJumpToTodayButton")
                verify(!button.visible)
                const headline = findChild(today, "todayDateHeadline")
                const fullWidth = headline.width

                mouseClick(tile(today, "2026-03-10"))
                verify(row.headlineTransitionRunning, "the headline did not cross-fade")
                verify(row.rowTransitionRunning, "the row did not animate the today button in")
                tryVerify(() => !row.headlineTransitionRunning && !row.rowTransitionRunning)
                compare(headline.Accessible.name, "Tuesday, March 10")
                verify(button.visible && button.opacity === 1)
                verify(headline.width < fullWidth)

                mouseClick(button)
                verify(row.rowTransitionRunning, "the row did not animate the today button out")
                tryVerify(() => !row.rowTransitionRunning && !button.visible)
                compare(headline.width, fullWidth)
            } finally {
                fixture.setReduceMotion(false)
            }
        }

        // A change of day brings the check-in card's new content in and takes the card to its new
        // size with the card spring, or the short ease-out under reduce motion.
        function test_theCheckInCardAnimatesAChangeOfDay_data() {
            return [
                { tag: "spring", reduce: false },
                { tag: "reduce motion", reduce: true },
            ]
        }
        function test_theCheckInCardAnimatesAChangeOfDay(data) {
            fixture.setReduceMotion(data.reduce)
            try {
                const today = makeToday({})
                const card = findChild(today, "todayCheckInCard")
                const content = findChild(card, "todayCheckInContent")
                compare(card.dayDuration, data.reduce ? 120 : LUMAEMotion.springDuration(0.28, 0.84, false))
                // Today gets a summary, so yesterday's card is shorter. The card takes its size
                // when it is laid out for the next frame, which may come after the summary's fade
                // has ended on a busy machine: its size is read from that frame on.
                mouseClick(findChild(today, "quickCheckIn-Calm"))
                tryCompare(findChild(today, "todayDaySummary"), "opacity", 1)
                verify(frames.waitFor(card))
                const tall = card.height

                mouseClick(tile(today, "2026-03-10"))
                verify(card.dayTransitionRunning, "no animation on the change of day")
                verify(content.opacity < 1)
                compare(card.height, tall) // still at its old size: the size change is animated
                tryVerify(() => !card.dayTransitionRunning && content.opacity === 1)
                verify(frames.waitFor(card))
                verify(card.height < tall, "the card is " + card.height + " high, " + tall + " before")
                verify(!findChild(today, "todayDaySummary").visible)

                // A tag toggled on the same day does not replay the change of day, however soon
                // a replay would have ended: every start and end of the transition is counted.
                dayTransitions.target = card
                dayTransitions.clear()
                mouseClick(findChild(today, "quickCheckIn-Calm"))
                tryCompare(findChild(today, "quickCheckIn-Calm"), "isSelected", true)
                tryCompare(findChild(today, "todayDaySummary"), "opacity", 1)
                verify(frames.waitFor(card))
                compare(dayTransitions.count, 0, "the change of day replayed on a same-day toggle")
                verify(!card.dayTransitionRunning)
            } finally {
                fixture.setReduceMotion(false)
            }
        }

        // The page leaves enough room under its content that, scrolled to its end, the clinic
        // account row and everything after it clear the dock and its floating label.
        function test_theClinicRowScrollsClearOfTheDock() {
            const today = makeToday({ language: "en" })
            const scroll = findChild(today, "todayScroll")
            const row = findChild(today, "clinicSignInEntry")
            const bar = findChild(home, "lumaeFlushTabBar")
            verify(scroll && row && bar)
            const barTop = () => bar.mapToItem(home, 0, Math.min(0, bar.childrenRect.y)).y
            const rowBottom = () => row.mapToItem(home, 0, row.height).y
            // The sections below the fold rise into place once built: scrolled to the end again
            // until they stand where they stay.
            tryVerify(() => {
                scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
                return rowBottom() < barTop()
            }, 3000, "the clinic row stays under the dock")
            frames.waitFor(today)
            verify(rowBottom() < barTop(), "row ends at " + rowBottom() + ", the dock starts at " + barTop())
            let contentBottom = 0
            for (let i = 0; i < scroll.contentItem.children.length; ++i) {
                const child = scroll.contentItem.children[i]
                if (child.visible)
                    contentBottom = Math.max(contentBottom, child.mapToItem(home, 0, child.height).y)
            }
            verify(contentBottom < barTop(), "content ends at " + contentBottom + ", the dock starts at " + barTop())
        }

        function test_tileTapsAndRetapsPlayTheirHaptics() {
            const today = makeToday({})
            const haptics = fixture.selectionHaptics()
            mouseClick(tile(today, "2026-03-10"))
            compare(today.controller.focusedDayKey, "2026-03-10")
            compare(fixture.selectionHaptics(), haptics + 1)
            verify(!today.navigator.showLog)

            // The focused tile again: the log opens on that day, without a haptic.
            mouseClick(tile(today, "2026-03-10"))
            compare(fixture.selectionHaptics(), haptics + 1)
            verify(today.navigator.showLog)
            compare(Qt.formatDate(today.navigator.selectedDate, "yyyy-MM-dd"), "2026-03-10")

            // A day after today is disabled.
            mouseClick(tile(today, "2026-03-12"))
            compare(today.controller.focusedDayKey, "2026-03-10")
        }

        // The strip's two accessibility actions carry their own names and page the strip.
        function test_theWeekStripsAccessibilityActionsAreNamedAndPage_data() {
            return [
                { tag: "previous", name: "todayWeekPrevious", key: "today.week.prev_a11y", offset: -1, focus: "2026-03-04" },
                { tag: "next", name: "todayWeekNext", key: "today.week.next_a11y", offset: 1, focus: "2026-03-11" },
            ]
        }
        function test_theWeekStripsAccessibilityActionsAreNamedAndPage(data) {
            const today = makeToday({ language: "en" })
            if (data.offset > 0)
                today.controller.shiftWeek(-1) // a page back first: the next page exists then
            const before = today.controller.weekOffset
            const action = findChild(today, data.name)
            verify(action)
            compare(action.Accessible.name, Localization.text(data.key, AppLanguage.En))
            compare(action.Accessible.role, Accessible.Button)
            action.Accessible.pressAction()
            compare(today.controller.weekOffset, before + data.offset)
            compare(today.controller.focusedDayKey, data.focus)
        }

        function test_pagingPlaysOneHapticAndScrollsTheStrip() {
            const today = makeToday({})
            const haptics = fixture.selectionHaptics()
            today.controller.shiftWeek(-1)
            compare(fixture.selectionHaptics(), haptics + 1)
            compare(today.controller.focusedDayKey, "2026-03-04")
            const strip = findChild(today, "todayWeekStripPager")
            compare(strip.currentIndex, 51)
            tryCompare(findChild(today, "todayJumpToTodayButton"), "visible", true)

            // Back to today: one day haptic and one paging haptic.
            mouseClick(findChild(today, "todayJumpToTodayButton"))
            compare(fixture.selectionHaptics(), haptics + 3)
            compare(today.controller.focusedDayKey, "2026-03-11")
            compare(strip.currentIndex, 52)
            tryCompare(findChild(today, "todayJumpToTodayButton"), "visible", false)
        }

        function test_theTodayButtonByKeyboardLeavesTheFocusOnTodaysTile() {
            const today = makeToday({})
            const strip = findChild(today, "todayWeekStripPager")
            today.controller.shiftWeek(-2)
            tryCompare(strip, "contentX", 50 * strip.width)
            const button = findChild(today, "todayJumpToTodayButton")
            tryCompare(button, "visible", true)
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(today.controller.weekOffset, 0)
            const todayTile = tile(today, "2026-03-11")
            tryVerify(() => todayTile.activeFocus)
            tryCompare(strip, "contentX", 52 * strip.width)
            const x = todayTile.mapToItem(strip, 0, 0).x
            verify(x >= 0 && x + todayTile.width <= strip.width)
        }

        function test_aSwipePagesTheStripAndTheTodayButtonBringsItBack() {
            const today = makeToday({})
            const strip = findChild(today, "todayWeekStripPager")
            const haptics = fixture.selectionHaptics()
            // A slow drag from right to left, a step at a time.
            const y = strip.height / 2
            mousePress(strip, strip.width - 30, y)
            for (let x = strip.width - 40; x >= 30; x -= 20) {
                mouseMove(strip, x, y)
                wait(10)
            }
            mouseRelease(strip, 30, y)
            tryCompare(today.controller, "weekOffset", 1)
            compare(fixture.selectionHaptics(), haptics + 1)
            compare(today.controller.focusedDayKey, "2026-03-11") // a week wholly ahead keeps the focus
            tryCompare(findChild(today, "todayJumpToTodayButton"), "visible", true)
            mouseClick(findChild(today, "todayJumpToTodayButton"))
            compare(today.controller.weekOffset, 0)
            tryCompare(strip, "contentX", 52 * strip.width)
        }

        function test_theHeadlineFollowsTheInterfaceLanguage_data() {
            return [
                { tag: "en", language: "en", headline: "Wednesday, March 11", weekday: "Mon" },
                { tag: "vi", language: "vi", headline: "Thứ Tư, 11 tháng 3", weekday: "Th 2" },
            ]
        }
        function test_theHeadlineFollowsTheInterfaceLanguage(data) {
            const today = makeToday({ language: data.language })
            compare(findChild(today, "todayDateHeadline").Accessible.name, data.headline)
            compare(tile(today, "2026-03-09").weekday, data.weekday)
        }

        function test_theRingOpensThePeriodEditorAndThePillTheLog() {
            const today = makeToday({})
            mouseClick(tile(today, "2026-03-09"))
            mouseClick(findChild(today, "logPeriod"))
            verify(today.navigator.showPeriod)
            compare(Qt.formatDate(today.navigator.selectedDate, "yyyy-MM-dd"), "2026-03-09")
            today.navigator.showPeriod = false
            tryCompare(findChild(home, "periodEditorSheet"), "visible", false)

            const pill = findChild(today, "quickLog")
            compare(pill.title, Localization.text("today.log_selected_date", AppLanguage.Vi))
            mouseClick(pill)
            verify(today.navigator.showLog)
            compare(Qt.formatDate(today.navigator.selectedDate, "yyyy-MM-dd"), "2026-03-09")
        }

        // The screen is built before it has a size. A strip without a width builds no week (its
        // pages, as wide as the strip, would all fit and the list would build all 65 weeks'
        // tiles); with a width it builds the shown week and, at most, the weeks either side.
        function test_aStripBuildsNoWeekUntilItHasAWidth() {
            const today = makeToday({})
            const strip = createTemporaryObject(stripComponent, scene, { controller: today.controller })
            verify(strip)
            compare(strip.count, 0)
            compare(strip.contentItem.children.length, 0)
            strip.width = scene.width
            compare(strip.count, 65)
            compare(strip.currentIndex, 52)
            verify(findChild(strip, "todayWeekDay-2026-03-11"))
            frames.waitFor(strip)
            let tiles = 0
            for (let i = 0; i < strip.contentItem.children.length; ++i) {
                const page = strip.contentItem.children[i]
                for (const day of page.days || []) {
                    if (findChild(page, day.identifier))
                        ++tiles
                }
            }
            verify(tiles >= 7 && tiles <= 21, tiles + " tiles")
            // Gone before the screen whose controller it shows.
            strip.destroy()
            wait(0)
        }

        function test_anEmptyJournalGreets() {
            const today = makeToday({ language: "en" })
            const card = today.controller.cycleCard
            verify(!card.hasCycle)
            compare(findChild(today, "logPeriod").Accessible.name, Localization.text("today.hello", AppLanguage.En))
            compare(findChild(today, "todayPeriodCapsule").text, Localization.text("today.log_period", AppLanguage.En))
            verify(!findChild(today, "todayCycleNote").visible)
        }
    }
}
