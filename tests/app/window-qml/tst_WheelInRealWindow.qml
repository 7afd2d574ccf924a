import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.App

// The mouse wheel and the touchpad in a real window (OpenGL on the threaded render loop), turned
// through the window as the desktop turns them: whatever lies under the pointer and scrolls
// vertically scrolls, in every sheet whose content is taller than the sheet as on the screens;
// over Today's row of clinic tiles, which scrolls sideways, the vertical wheel scrolls the page
// while Shift with the wheel and a sideways swipe scroll the row. The package carousel moves one
// card on every notch of a wheel turned sideways and keeps the turns it cannot follow from the
// page. The quiz's full-window cover takes the clicks above it while it rises.
Item {
    id: scene
    width: 390
    height: 600

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    TestCase {
        id: test
        name: "WheelInRealWindow"
        when: windowShown

        property var root: null
        property var home: null
        // Long enough for a row to come to rest after a wheel turn.
        readonly property int settleTime: 800

        function init() {
            if (!fixture.keychainAvailable())
                skip("needs the test command's D-Bus session with an unlocked keyring")
            root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeApp(), reports: fixture.reports() })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null, 10000)
            home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped, 10000)
            fixture.watch(scene.Window.window)
            verify(frames.waitFor(root))
            verify(fixture.drawsWithOpenGL(), "not drawn with OpenGL: run this test through scripts/in-window")
            verify(fixture.drawsOnARenderThread(), "not drawn on the threaded render loop")
        }

        // The largest vertically scrolling view shown under `item` whose content is taller than it.
        function scrollerIn(item) {
            let best = null
            const visit = node => {
                if (!node || !node.visible)
                    return
                if (node.contentY !== undefined && node.contentHeight !== undefined && node.flick !== undefined
                        && node.contentHeight > node.height + 1
                        && (node.flickableDirection === Flickable.AutoFlickDirection || (node.flickableDirection & Flickable.VerticalFlick))
                        && (!best || node.height > best.height))
                    best = node
                for (let i = 0; i < node.children.length; ++i)
                    visit(node.children[i])
            }
            visit(item)
            return best
        }
        function topOf(flickable) { return flickable.originY - flickable.topMargin }
        // Scrolls the page around `item` so that it shows, then clicks it as the desktop does.
        function click(name) {
            let item = null
            tryVerify(() => (item = findChild(home, name)) !== null && item.visible, 5000, name)
            for (let p = item.parent; p; p = p.parent) {
                if (p.contentY !== undefined && p.flick !== undefined && p.contentHeight > p.height) {
                    const at = item.mapToItem(p.contentItem, 0, 0).y
                    p.contentY = Math.max(p.originY, Math.min(at - p.height / 3, p.originY + p.contentHeight - p.height))
                    break
                }
            }
            verify(frames.waitFor(item))
            fixture.click(item)
        }

        // Each sheet (or cover) whose content is taller than it in this window: how it opens,
        // and, for the quiz, how far into it to go.
        function test_theWheelScrollsTheSheetUnderThePointer_data() {
            return [
                { tag: "daily log", sheet: "dailyLogSheet", opener: "quickLog" },
                { tag: "period editor", sheet: "periodEditorSheet", opener: "logPeriod" },
                { tag: "role switcher", sheet: "roleSwitcherSheet", opener: "debugRoleSwitcherButton" },
                { tag: "symptom quiz", sheet: "symptomQuizCover", opener: "symptomQuiz" },
                { tag: "quiz result", sheet: "symptomQuizCover", opener: "symptomQuiz", result: true },
                { tag: "packages over the quiz result", sheet: "symptomQuizCover", opener: "symptomQuiz", result: true,
                  packages: true },
            ]
        }
        function test_theWheelScrollsTheSheetUnderThePointer(data) {
            click(data.opener)
            let sheet = findChild(home, data.sheet)
            verify(sheet, data.sheet)
            tryCompare(sheet, "opened", true, 5000)
            if (data.result) {
                let quiz = null
                tryVerify(() => (quiz = findChild(sheet, "symptomQuizView")) !== null, 5000)
                const controller = quiz.controller
                for (let step = 0; step < controller.totalSteps - 1; ++step) {
                    tryCompare(controller, "step", step)
                    controller.selectOption(0)
                    controller.next()
                }
                tryCompare(controller, "step", controller.totalSteps - 1)
                controller.selectOption(0)
                controller.submit()
                tryVerify(() => controller.showingResult, 5000)
                if (data.packages) {
                    controller.showPackagesSheet = true
                    sheet = findChild(home, "quizPackagesSheet")
                    tryCompare(sheet, "opened", true, 5000)
                }
            }
            let scroller = null
            tryVerify(() => (scroller = scrollerIn(sheet.contentItem)) !== null, 5000,
                      "the content of " + data.sheet + " fits its sheet: nothing to scroll")
            verify(frames.waitFor(scroller))
            scroller.contentY = topOf(scroller)
            verify(frames.waitFor(scroller))
            // Three notches down over the middle of the content.
            fixture.wheel(scroller, scroller.width / 2, scroller.height / 2, -3)
            tryVerify(() => scroller.contentY > topOf(scroller) + 20, 3000,
                      "the wheel did not scroll " + scroller.objectName + " in " + data.sheet)
            // And back up.
            scroller.cancelFlick()
            const reached = scroller.contentY
            fixture.wheel(scroller, scroller.width / 2, scroller.height / 2, 3)
            tryVerify(() => scroller.contentY < reached - 20, 3000, "the wheel did not scroll back")
            // A touchpad's swipe upwards moves the content up as well.
            scroller.cancelFlick()
            scroller.contentY = topOf(scroller)
            fixture.swipe(scroller, scroller.width / 2, scroller.height / 2, 0, -240)
            tryVerify(() => scroller.contentY > topOf(scroller) + 20, 3000, "the touchpad did not scroll " + data.sheet)
        }

        // Today's row of clinic tiles: the vertical wheel over it scrolls the page, not the row;
        // Shift with the wheel and a sideways swipe scroll the row.
        function test_theWheelOverTodaysTileRowScrollsThePage() {
            home.navigator.tab = 0
            let page = null
            tryVerify(() => (page = findChild(home, "todayScroll")) !== null, 5000)
            const row = findChild(page, "todayClinicCarousel")
            verify(row)
            verify(row.contentWidth > row.width + 1, "the row has tiles beyond its width")
            // The row in the upper half of the page, with room below to scroll on.
            tryVerify(() => page.contentHeight > page.height)
            const rowTop = row.mapToItem(page.contentItem, 0, 0).y
            page.contentY = Math.max(0, Math.min(rowTop - page.height / 3, page.contentHeight - page.height - 120))
            verify(frames.waitFor(page))
            const pageBefore = page.contentY
            const inPage = row.mapToItem(page, 0, 0).y
            verify(inPage > 0 && inPage + row.height < page.height, "the row shows on the page")

            fixture.wheel(row, row.width / 2, row.height / 2, -2)
            tryVerify(() => page.contentY > pageBefore + 20, 3000, "the wheel over the row did not scroll the page")
            compare(row.contentX, row.originX, "the row stayed put")

            // Shift turns the wheel sideways onto the row.
            page.cancelFlick()
            const pageNow = page.contentY
            fixture.wheel(row, row.width / 2, row.height / 2, -2, false, Qt.ShiftModifier)
            tryVerify(() => row.contentX > row.originX + 20, 3000, "Shift with the wheel did not scroll the row")
            row.cancelFlick()
            fuzzyCompare(page.contentY, pageNow, 1)

            // A touchpad's swipe to the left moves the row's content on.
            row.contentX = row.originX
            fixture.swipe(row, row.width / 2, row.height / 2, -240, 0)
            tryVerify(() => row.contentX > row.originX + 20, 3000, "the swipe did not scroll the row")
            row.cancelFlick()
            fuzzyCompare(page.contentY, pageNow, 1)
        }
    
        // The package screen pushed from Today, with its carousel shown on the page and room to
        // scroll the page both ways. Answers [packages view, page, carousel row].
        function showCarousel() {
            home.navigator.tab = 0
            click("servicePackages")
            let view = null
            tryVerify(() => (view = findChild(home, "servicePackagesView")) !== null && view.visible, 5000)
            let row = null
            tryVerify(() => (row = findChild(view, "servicePackagesCarousel")) !== null && row.visible, 5000,
                      "the package screen shows no carousel")
            const page = findChild(view, "servicePackagesScreen")
            verify(page)
            tryVerify(() => page.contentHeight > page.height + 240, 5000)
            tryCompare(view.controller, "carouselIndex", 0)
            verify(view.controller.others.rowCount() >= 3, "three cards or more to step through")
            const rowTop = row.mapToItem(page.contentItem, 0, 0).y
            page.contentY = Math.max(120, Math.min(rowTop - 60, page.contentHeight - page.height - 120))
            verify(frames.waitFor(row))
            const inPage = row.mapToItem(page, 0, 0).y
            verify(inPage > 0 && inPage + row.height < page.height, "the carousel shows on the page")
            return [view, page, row]
        }
        // One notch of a tilt wheel, or of the wheel with Shift, moves the carousel one card and
        // leaves it resting there; the page stays put.
        function test_oneSidewaysNotchMovesTheCarouselOneCard_data() {
            return [
                { tag: "tilt wheel", sideways: true, modifiers: 0 },
                { tag: "Shift with the wheel", sideways: false, modifiers: Qt.ShiftModifier },
            ]
        }
        function test_oneSidewaysNotchMovesTheCarouselOneCard(data) {
            const [view, page, row] = showCarousel()
            const controller = view.controller
            const pageAt = page.contentY
            // Away from the user, or tilted to the right: on to the next card.
            fixture.wheel(row, row.width / 2, row.height / 2, -1, data.sideways, data.modifiers)
            tryVerify(() => controller.carouselIndex === 1, 3000, "one notch did not move the carousel")
            tryVerify(() => row.contentX > row.originX + 20, 3000, "the row did not scroll to the next card")
            // It rests on that card, and does not spring back.
            wait(settleTime)
            compare(controller.carouselIndex, 1, "the carousel went back")
            fuzzyCompare(page.contentY, pageAt, 1)
            // A second notch, the next card; one back, the card before.
            fixture.wheel(row, row.width / 2, row.height / 2, -1, data.sideways, data.modifiers)
            tryCompare(controller, "carouselIndex", 2, 3000)
            fixture.wheel(row, row.width / 2, row.height / 2, 1, data.sideways, data.modifiers)
            tryCompare(controller, "carouselIndex", 1, 3000)
            wait(settleTime)
            compare(controller.carouselIndex, 1)
            fuzzyCompare(page.contentY, pageAt, 1)
        }

        // A sideways turn past either end of the carousel or of Today's tile row moves nothing:
        // the page under it stays where it was.
        function test_aSidewaysNotchPastTheRowsEndLeavesThePage_data() {
            return [
                { tag: "carousel, Shift and the wheel up at its start", row: "carousel", end: false, sideways: false,
                  notches: 1, modifiers: Qt.ShiftModifier },
                { tag: "carousel, tilt back at its start", row: "carousel", end: false, sideways: true, notches: 1,
                  modifiers: 0 },
                { tag: "carousel, Shift and the wheel down at its end", row: "carousel", end: true, sideways: false,
                  notches: -1, modifiers: Qt.ShiftModifier },
                { tag: "tile row, Shift and the wheel up at its start", row: "tiles", end: false, sideways: false,
                  notches: 1, modifiers: Qt.ShiftModifier },
                { tag: "tile row, Shift and the wheel down at its end", row: "tiles", end: true, sideways: false,
                  notches: -1, modifiers: Qt.ShiftModifier },
            ]
        }
        function test_aSidewaysNotchPastTheRowsEndLeavesThePage(data) {
            let page = null
            let row = null
            let controller = null
            if (data.row === "carousel") {
                const shown = showCarousel()
                controller = shown[0].controller
                page = shown[1]
                row = shown[2]
                if (data.end) {
                    const lastDot = findChild(shown[0], "servicePackagesCarouselDot-" + (controller.others.rowCount() - 1))
                    verify(lastDot)
                    controller.activeCarouselPackageID = lastDot.packageId
                    tryVerify(() => !row.moving && Math.abs(row.contentX - (row.originX + row.contentWidth - row.width)) < 1,
                              3000, "the carousel did not reach its last card")
                }
            } else {
                home.navigator.tab = 0
                tryVerify(() => (page = findChild(home, "todayScroll")) !== null, 5000)
                row = findChild(page, "todayClinicCarousel")
                verify(row)
                tryVerify(() => page.contentHeight > page.height + 240)
                const rowTop = row.mapToItem(page.contentItem, 0, 0).y
                page.contentY = Math.max(120, Math.min(rowTop - page.height / 3, page.contentHeight - page.height - 120))
                if (data.end)
                    row.contentX = row.originX + row.contentWidth - row.width
                verify(frames.waitFor(row))
            }
            const pageAt = page.contentY
            const rowAt = row.contentX
            const indexAt = controller ? controller.carouselIndex : -1
            verify(pageAt > topOf(page) + 20, "the page can scroll up")
            fixture.wheel(row, row.width / 2, row.height / 2, data.notches, data.sideways, data.modifiers)
            wait(settleTime)
            fuzzyCompare(page.contentY, pageAt, 1, "the page scrolled under the row")
            fuzzyCompare(row.contentX, rowAt, 1, "the row moved past its end")
            if (controller)
                compare(controller.carouselIndex, indexAt)
        }

        // A click on the page above the quiz's cover while the cover still rises is the cover's:
        // the packages card it falls on does not open the package screen behind. The moments:
        // as the cover starts, and as its top edge passes three quarters and half of the window.
        function test_aClickBesideTheRisingCoverStaysWithTheCover_data() {
            return [
                { tag: "as it starts", risen: 0 },
                { tag: "a quarter of the way up", risen: 0.25 },
                { tag: "half way up", risen: 0.5 },
            ]
        }
        function test_aClickBesideTheRisingCoverStaysWithTheCover(data) {
            home.navigator.tab = 0
            let page = null
            tryVerify(() => (page = findChild(home, "todayScroll")) !== null, 5000)
            let behind = null
            tryVerify(() => (behind = findChild(page, "servicePackages")) !== null && behind.visible, 5000)
            const opener = findChild(page, "symptomQuiz")
            verify(opener)
            // The packages card at the top of the window, the quiz card just below it: the cover
            // rises from the bottom edge and reaches the packages card last.
            tryVerify(() => page.contentHeight > page.height)
            page.contentY = Math.min(behind.mapToItem(page.contentItem, 0, 0).y - LUMAESpacing.small,
                                     page.contentHeight - page.height)
            verify(frames.waitFor(page))
            const cover = findChild(home, "symptomQuizCover")
            verify(cover)
            const windowHeight = scene.Window.window.height
            const middle = behind.mapToItem(null, 0, behind.height / 2).y
            // A frame that comes late (a loaded machine, the sanitizers) can carry the cover past
            // the moment at once: it then goes down and rises again, for a few tries.
            for (let tries = 1; ; ++tries) {
                fixture.click(opener)
                tryVerify(() => cover.visible, 5000, "the cover did not rise")
                while (!cover.opened && cover.y > windowHeight * (1 - data.risen))
                    wait(1)
                if (!cover.opened && cover.y > middle)
                    break
                verify(tries < 8, "the cover had risen over the packages card before the click (at " + cover.y + ") in every try")
                home.navigator.showSymptomQuiz = false
                tryVerify(() => !cover.visible, 5000, "the cover did not go down")
                verify(frames.waitFor(page))
            }
            fixture.click(behind)
            tryCompare(cover, "opened", true, 5000)
            wait(100)
            verify(findChild(home, "servicePackagesView") === null,
                   "a click with the cover " + data.tag + " reached the page behind it")
        }
    }
}
