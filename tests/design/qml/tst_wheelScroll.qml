import QtQuick
import QtTest
import Vessora.Design

// A vertical mouse wheel over a horizontal row scrolls the page; with Shift it scrolls the row,
// and at the row's end the page. A sideways wheel scrolls the row.
Item {
    id: root
    width: 390
    height: 400

    component Row_: Flickable {
        width: root.width
        height: 80
        contentWidth: 1200
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        Rectangle { width: 1200; height: 80; color: "#c493aa" }
    }

    Flickable {
        id: page
        anchors.fill: parent
        contentHeight: 1200
        boundsBehavior: Flickable.StopAtBounds
        Column {
            width: parent.width
            spacing: 20
            Row_ { id: wheelRow; LUMAEWheelScroll.horizontal: true }
            Row_ { id: plainRow }
        }
    }

    TestCase {
        name: "WheelScroll"
        when: windowShown

        function init() {
            page.cancelFlick()
            wheelRow.cancelFlick()
            page.contentY = 0
            wheelRow.contentX = 0
            plainRow.contentX = 0
        }

        function settle(flickable) {
            tryVerify(() => !flickable.moving, 3000)
        }

        function test_verticalWheelScrollsThePageNotTheRow() {
            mouseWheel(wheelRow, 100, 40, 0, -120)
            tryVerify(() => page.contentY > 0)
            settle(page)
            compare(wheelRow.contentX, 0)
        }

        function test_shiftWithTheWheelMovesTheRowNotThePage() {
            mouseWheel(wheelRow, 100, 40, 0, -120, Qt.NoButton, Qt.ShiftModifier)
            tryVerify(() => wheelRow.contentX > 0)
            settle(wheelRow)
            compare(page.contentY, 0)
            const reached = wheelRow.contentX
            // Turning the wheel back moves the row back.
            mouseWheel(wheelRow, 100, 40, 0, 120, Qt.NoButton, Qt.ShiftModifier)
            tryVerify(() => wheelRow.contentX < reached)
            settle(wheelRow)
            compare(page.contentY, 0)
        }

        function test_atTheRowsEndShiftWithTheWheelScrollsThePage() {
            wheelRow.contentX = wheelRow.contentWidth - wheelRow.width
            mouseWheel(wheelRow, 100, 40, 0, -120, Qt.NoButton, Qt.ShiftModifier)
            tryVerify(() => page.contentY > 0)
            settle(page)
            compare(wheelRow.contentX, wheelRow.contentWidth - wheelRow.width)

            // At the start, turning back goes to the page too.
            init()
            page.contentY = 30
            mouseWheel(wheelRow, 100, 60, 0, 120, Qt.NoButton, Qt.ShiftModifier)
            tryVerify(() => page.contentY < 30)
            compare(wheelRow.contentX, 0)
        }

        function test_aSidewaysWheelStillWorks() {
            mouseWheel(wheelRow, 100, 40, -120, 0)
            tryVerify(() => wheelRow.contentX > 0)
            settle(wheelRow)
            compare(page.contentY, 0)
        }

        function test_aRowWithoutTheHelperLeavesTheWheelToThePage() {
            mouseWheel(plainRow, 100, 40, 0, -120)
            tryVerify(() => page.contentY > 0)
            settle(page)
            compare(plainRow.contentX, 0)
        }
    }
}
