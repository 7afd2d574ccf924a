import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

// The month-grid date picker: picking a day within the range, days before the minimum and
// after the maximum refused, the neighbouring months' days blank and deaf to taps, month steps
// that stop at the range, a new chosen day bringing its month on screen, the title's language,
// and picking from the keyboard.
Item {
    id: root
    width: 390
    height: 460

    property var picks: []

    LUMAEDatePicker {
        id: picker
        width: parent.width
        idPrefix: "day-"
        language: AppLanguage.En
        selectedDay: "2026-03-16"
        minimumDay: "2026-03-15"
        onPicked: day => root.picks.push(day)
    }

    TestCase {
        name: "LUMAEDatePicker"
        when: windowShown

        function init() {
            root.picks = []
            picker.selectedDay = "2026-03-16"
            picker.minimumDay = "2026-03-15"
            picker.maximumDay = ""
            picker.language = AppLanguage.En
        }

        function cell(key) {
            return findChild(picker, "day-" + key)
        }

        function test_aDayWithinTheRangeIsPicked() {
            compare(picker.shownYear, 2026)
            compare(picker.shownMonth, 2)
            compare(findChild(picker, "day-title").text, "March 2026")
            mouseClick(cell("2026-03-20"))
            compare(root.picks, ["2026-03-20"])
            compare(picker.selectedDay, "2026-03-16", "the owner sets the chosen day")
        }

        function test_daysOutsideTheRangeAreRefused() {
            const before = cell("2026-03-14")
            verify(before)
            verify(!before.enabled)
            mouseClick(before)
            picker.maximumDay = "2026-03-25"
            mouseClick(cell("2026-03-26"))
            compare(root.picks, [])
            verify(!findChild(picker, "day-previousMonth").enabled, "no month before the minimum's")
            verify(!findChild(picker, "day-nextMonth").enabled, "no month after the maximum's")
        }

        function test_neighbouringMonthsAreBlankAndTakeNoTaps() {
            // March 2026 starts on a Sunday: in an English week (Sunday first) April's first
            // days fill the last row.
            const grid = findChild(picker, "day-grid")
            let outside = null
            const cells = grid.contentItem.children
            for (let i = 0; i < cells.length && outside === null; ++i) {
                if (cells[i].inMonth === false)
                    outside = cells[i]
            }
            verify(outside !== null)
            verify(!outside.enabled)
            compare(outside.objectName, "")
            for (let i = 0; i < outside.children.length; ++i)
                verify(!outside.children[i].visible || outside.children[i] instanceof MouseArea, "nothing drawn")
            mouseClick(outside)
            compare(root.picks, [])
        }

        function test_stepsAndTheChosenDaysMonth() {
            picker.minimumDay = ""
            mouseClick(findChild(picker, "day-nextMonth"))
            compare(picker.shownMonth, 3)
            mouseClick(cell("2026-04-30"))
            compare(root.picks, ["2026-04-30"])
            mouseClick(findChild(picker, "day-previousMonth"))
            mouseClick(findChild(picker, "day-previousMonth"))
            compare(picker.shownMonth, 1)
            verify(cell("2026-02-28").enabled)
            picker.selectedDay = "2027-01-09"
            compare(picker.shownYear, 2027)
            compare(picker.shownMonth, 0)
            picker.language = AppLanguage.Vi
            compare(findChild(picker, "day-title").text, "Tháng 1 năm 2027")
        }

        // From the keyboard: Tab reaches the grid on the chosen day and leaves it at once; the
        // arrows move a day or a week, Page Up and Page Down a month (bringing it on screen),
        // never past the range, with the focus ring; Return picks the focused day.
        function test_theKeyboardPicksADay() {
            findChild(picker, "day-nextMonth").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            const chosen = cell("2026-03-16")
            verify(chosen.activeFocus, "Tab lands on the chosen day")
            keyClick(Qt.Key_Right)
            verify(cell("2026-03-17").activeFocus)
            verify(findChild(cell("2026-03-17"), "focusRing").visible)
            keyClick(Qt.Key_Return)
            compare(root.picks, ["2026-03-17"])
            keyClick(Qt.Key_Up)
            verify(cell("2026-03-15").activeFocus, "held at the first day in range")
            keyClick(Qt.Key_Left)
            verify(cell("2026-03-15").activeFocus)
            verify(!cell("2026-03-14").activeFocusOnTab, "a day before the minimum is no stop")
            keyClick(Qt.Key_PageDown)
            compare(picker.shownMonth, 3)
            tryVerify(() => cell("2026-04-15") !== null && cell("2026-04-15").activeFocus)
            keyClick(Qt.Key_Down)
            verify(cell("2026-04-22").activeFocus)
            keyClick(Qt.Key_Space)
            compare(root.picks, ["2026-03-17", "2026-04-22"])
            keyClick(Qt.Key_Tab)
            verify(!cell("2026-04-23").activeFocus, "Tab leaves the grid")
        }
    }
}
