import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

// The one sheet of the app: it opens in each presentation, closes each way that presentation
// allows and opens again with fresh content; it takes the keyboard while open, keeps every key
// from the page behind, hands the focus back when it closes, asks content that holds edits
// instead of closing, and fades in place under reduce motion.
Item {
    id: root
    width: 390
    height: 844

    // The page behind: a control that opens the sheets and counts the keys it gets.
    property int pageKeys: 0
    Rectangle {
        id: pageButton
        objectName: "pageButton"
        width: 120
        height: 44
        activeFocusOnTab: true
        Keys.onPressed: event => { root.pageKeys += 1; event.accepted = true }
    }
    Rectangle {
        id: otherPageControl
        y: 60
        width: 120
        height: 44
        activeFocusOnTab: true
        Keys.onPressed: event => { root.pageKeys += 1; event.accepted = true }
    }

    // Content built for every opening: two controls, and a way to close itself.
    Component {
        id: formContent
        Item {
            objectName: "builtContent"
            signal closeRequested()
            Rectangle { objectName: "firstControl"; y: 40; width: 100; height: 40; activeFocusOnTab: true }
            Rectangle { objectName: "secondControl"; y: 100; width: 100; height: 40; activeFocusOnTab: true }
        }
    }
    // Content that holds edits: it is asked, and closes the sheet itself once it agrees.
    Component {
        id: guardedContent
        Item {
            objectName: "guardedContent"
            property bool holdsEdits: true
            property bool asking: false
            property int asked: 0
            signal closeRequested()
            function requestClose() { asked += 1 }
            Rectangle { objectName: "firstControl"; y: 40; width: 100; height: 40; activeFocusOnTab: true }
        }
    }
    Component {
        id: sheetComponent
        LUMAESheet {
            title: "Sheet"
            content: formContent
        }
    }

    TestCase {
        id: test
        name: "Sheet"
        when: windowShown

        function init() {
            Appearance.reduceMotion = true
            root.pageKeys = 0
            pageButton.forceActiveFocus()
        }
        function cleanup() { Appearance.reduceMotion = true }

        // A sheet whose owner lowers its flag when it is dismissed.
        function makeSheet(properties, component) {
            const sheet = createTemporaryObject(component || sheetComponent, root, properties || {})
            verify(sheet)
            sheet.dismissed.connect(() => { sheet.shown = false })
            return sheet
        }
        function focusInside(sheet) {
            return sheet.holds(root.Window.activeFocusItem)
        }
        function show(sheet) {
            sheet.shown = true
            tryCompare(sheet, "opened", true)
        }

        function test_opensClosesEachWayAndReopens_data() {
            return [
                { tag: "large, Escape", presentation: LUMAESheet.Large, way: "escape", closes: true },
                { tag: "large, press outside", presentation: LUMAESheet.Large, way: "outside", closes: true },
                { tag: "large, drag down", presentation: LUMAESheet.Large, way: "drag", closes: true },
                { tag: "large, its content", presentation: LUMAESheet.Large, way: "content", closes: true },
                { tag: "large, the owner's flag", presentation: LUMAESheet.Large, way: "flag", closes: true },
                { tag: "medium, press outside", presentation: LUMAESheet.Medium, way: "outside", closes: true },
                { tag: "medium, drag down", presentation: LUMAESheet.Medium, way: "drag", closes: true },
                { tag: "fitted card, Escape", presentation: LUMAESheet.Fit, way: "escape", closes: true },
                { tag: "cover, Escape", presentation: LUMAESheet.Cover, way: "escape", closes: true },
                { tag: "cover, its content", presentation: LUMAESheet.Cover, way: "content", closes: true },
                { tag: "cover, the owner's flag", presentation: LUMAESheet.Cover, way: "flag", closes: true },
                { tag: "cover, a press", presentation: LUMAESheet.Cover, way: "outside", closes: false },
                { tag: "cover, a drag", presentation: LUMAESheet.Cover, way: "drag", closes: false },
            ]
        }
        function test_opensClosesEachWayAndReopens(data) {
            const sheet = makeSheet({ presentation: data.presentation, contentHeight: 200 })
            const dismissals = createTemporaryObject(spyComponent, test, { target: sheet, signalName: "dismissed" })
            let previous = null
            for (let round = 1; round <= 3; ++round) {
                show(sheet)
                verify(sheet.shownItem, "round " + round + ": no content")
                verify(sheet.shownItem !== previous, "round " + round + ": the content was not built anew")
                previous = sheet.shownItem
                verify(sheet.y >= 0 && sheet.y + sheet.height <= root.height + 0.5, "round " + round + ": out of sight")
                if (data.way === "escape")
                    keyClick(Qt.Key_Escape)
                else if (data.way === "outside")
                    mouseClick(root, root.width / 2, 4)
                else if (data.way === "drag")
                    mouseDrag(sheet.contentItem, sheet.contentItem.width / 2, 8, 0, 160)
                else if (data.way === "content")
                    sheet.shownItem.closeRequested()
                else
                    sheet.shown = false
                if (!data.closes) {
                    wait(100)
                    verify(sheet.opened, data.way + " closed the cover")
                    sheet.shown = false
                }
                tryCompare(sheet, "visible", false)
                compare(sheet.shown, false)
                verify(sheet.shownItem === null)
            }
            const byUser = data.closes && data.way !== "flag"
            compare(dismissals.count, byUser ? 3 : 0)
        }
        Component {
            id: spyComponent
            SignalSpy {}
        }

        function test_presentationsStandAtTheBottomEdge_data() {
            return [
                { tag: "large", presentation: LUMAESheet.Large, contentHeight: 100, height: Math.round(844 * 0.94), inset: 0 },
                { tag: "medium, short content", presentation: LUMAESheet.Medium, contentHeight: 100, height: 422, inset: 0 },
                { tag: "medium, tall content", presentation: LUMAESheet.Medium, contentHeight: 600, height: 600 + LUMAESpacing.large, inset: 0 },
                { tag: "fitted card", presentation: LUMAESheet.Fit, contentHeight: 180, height: 180, inset: 16 },
                { tag: "cover", presentation: LUMAESheet.Cover, contentHeight: 0, height: 844, inset: 0 },
            ]
        }
        function test_presentationsStandAtTheBottomEdge(data) {
            const sheet = makeSheet({ presentation: data.presentation, contentHeight: data.contentHeight, edgeInset: data.inset })
            show(sheet)
            compare(sheet.height, data.height)
            compare(sheet.width, root.width - 2 * data.inset)
            compare(sheet.y + sheet.height, root.height - data.inset)
            compare(sheet.dim, data.presentation !== LUMAESheet.Cover)
            // One shape for every sheet rising from the bottom edge: the sheet radius.
            compare(sheet.background.radius, data.presentation === LUMAESheet.Cover ? 0 : LUMAERadius.sheet)
            compare(LUMAERadius.sheet, 28)
        }

        // Opened, the sheet's first control has the keyboard; Tab walks the sheet only, and no
        // key reaches the page. Closed, the focus is back on the control that opened it.
        function test_theSheetHoldsTheKeyboardAndGivesItBack() {
            const sheet = makeSheet()
            verify(pageButton.activeFocus)
            show(sheet)
            compare(root.Window.activeFocusItem.objectName, "firstControl")
            for (let i = 0; i < 5; ++i) {
                keyClick(Qt.Key_Tab)
                verify(focusInside(sheet), "Tab " + (i + 1) + " left the sheet")
            }
            keyClick(Qt.Key_Backtab)
            verify(focusInside(sheet), "Shift+Tab left the sheet")
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(root.pageKeys, 0)
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
            verify(pageButton.activeFocus, "the focus did not come back to the opener")
        }

        // A control the user reaches while the sheet still rises keeps the keyboard once it
        // has risen: what is typed there does not go to the sheet's first control.
        function test_aControlFocusedWhileTheSheetRisesKeepsTheKeyboard() {
            Appearance.reduceMotion = false
            const sheet = makeSheet()
            sheet.shown = true
            tryVerify(() => sheet.shownItem !== null)
            verify(!sheet.opened, "the sheet rose at once")
            const second = findChild(sheet.shownItem, "secondControl")
            second.forceActiveFocus()
            tryCompare(sheet, "opened", true)
            compare(root.Window.activeFocusItem, second)
        }

        function test_initialFocusItemAndOpenerAreHonoured() {
            const sheet = makeSheet({ opener: otherPageControl }, namedFocusSheet)
            show(sheet)
            compare(root.Window.activeFocusItem.objectName, "namedControl")
            sheet.shown = false
            tryCompare(sheet, "visible", false)
            verify(otherPageControl.activeFocus, "the focus did not go to the named opener")
        }
        Component {
            id: namedFocusSheet
            LUMAESheet {
                title: "Sheet"
                initialFocusItem: named
                Rectangle { objectName: "firstControl"; width: 100; height: 40; activeFocusOnTab: true }
                Rectangle { id: named; objectName: "namedControl"; y: 60; width: 100; height: 40; activeFocusOnTab: true }
            }
        }

        // Escape closes the topmost of two sheets first, with no click before it.
        function test_escapeClosesTheTopmostSheetFirst() {
            const lower = makeSheet()
            const upper = makeSheet({ presentation: LUMAESheet.Fit, contentHeight: 200 })
            show(lower)
            const lowerFocus = root.Window.activeFocusItem
            show(upper)
            verify(focusInside(upper))
            keyClick(Qt.Key_Escape)
            tryCompare(upper, "visible", false)
            verify(lower.opened)
            compare(root.Window.activeFocusItem, lowerFocus)
            keyClick(Qt.Key_Escape)
            tryCompare(lower, "visible", false)
            verify(pageButton.activeFocus)
        }

        // Content that holds edits is asked by Escape, a press outside and a drag, and the sheet
        // stays until the content closes it; while the content asks a question of its own, a
        // press outside is the question's.
        function test_contentThatHoldsEditsIsAskedInsteadOfClosed() {
            const sheet = makeSheet({ content: guardedContent })
            show(sheet)
            const content = sheet.shownItem
            keyClick(Qt.Key_Escape)
            mouseClick(root, root.width / 2, 4)
            tryCompare(content, "asked", 2)
            mouseDrag(sheet.contentItem, sheet.contentItem.width / 2, 8, 0, 160)
            tryCompare(content, "asked", 3)
            content.asking = true
            mouseClick(root, root.width / 2, 4)
            wait(50)
            compare(content.asked, 3)
            verify(sheet.opened)
            content.asking = false
            content.closeRequested()
            tryCompare(sheet, "visible", false)
            compare(sheet.shown, false)
        }

        // The sheet slides up from below the window; under reduce motion it fades in where it
        // rests. Both take the motion tokens' sheet duration.
        function test_reduceMotionFadesInPlace_data() {
            return [{ tag: "motion", reduce: false }, { tag: "reduce motion", reduce: true }]
        }
        function test_reduceMotionFadesInPlace(data) {
            Appearance.reduceMotion = data.reduce
            const sheet = makeSheet()
            let lowest = 0
            let faintest = 1
            const watch = () => { lowest = Math.max(lowest, sheet.y); faintest = Math.min(faintest, sheet.opacity) }
            sheet.yChanged.connect(watch)
            sheet.opacityChanged.connect(watch)
            show(sheet)
            const resting = root.height - sheet.height
            compare(sheet.y, resting)
            compare(sheet.opacity, 1)
            if (data.reduce) {
                compare(lowest, resting)
                verify(faintest < 0.5, "no fade")
            } else {
                verify(lowest > resting + sheet.height / 2, "no slide")
                compare(faintest, 1)
            }
            compare(LUMAEMotion.sheetDuration, data.reduce ? 100 : 260)
        }
    }
}
