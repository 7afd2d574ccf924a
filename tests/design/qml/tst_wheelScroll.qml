import QtQuick
import QtTest
import Vessora.Design

// A vertical mouse wheel over a horizontal row scrolls the page; with Shift it scrolls the row,
// and at the row's end nothing. A sideways wheel scrolls the row; a paged row steps a card a notch.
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
            Row_ {
                id: pagedRow
                LUMAEWheelScroll.horizontal: true
                LUMAEWheelScroll.paged: true
            }
            Row_ { id: shortRow; contentWidth: width; LUMAEWheelScroll.horizontal: true }
        }
    }

    SignalSpy {
        id: steps
        target: pagedRow.LUMAEWheelScroll
        signalName: "stepped"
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

        // A sideways turn the row cannot follow stops at its end: neither the row nor the page
        // moves. Only a row with nothing to scroll leaves Shift with the wheel to the page.
        function test_atTheRowsEndTheSidewaysWheelMovesNothing_data() {
            return [
                { tag: "Shift, at the end", atEnd: true, x: 0, y: -120, modifiers: Qt.ShiftModifier },
                { tag: "Shift, at the start", atEnd: false, x: 0, y: 120, modifiers: Qt.ShiftModifier },
                { tag: "tilt, at the end", atEnd: true, x: -120, y: 0, modifiers: Qt.NoModifier },
                { tag: "tilt, at the start", atEnd: false, x: 120, y: 0, modifiers: Qt.NoModifier },
            ]
        }
        function test_atTheRowsEndTheSidewaysWheelMovesNothing(data) {
            const rowAt = data.atEnd ? wheelRow.contentWidth - wheelRow.width : 0
            wheelRow.contentX = rowAt
            page.contentY = 30
            mouseWheel(wheelRow, 100, 40, data.x, data.y, Qt.NoButton, data.modifiers)
            wait(100)
            compare(page.contentY, 30, "the page moved")
            compare(page.moving, false)
            compare(wheelRow.contentX, rowAt, "the row moved")
        }

        function test_shiftWithTheWheelOverARowWithNothingToScrollScrollsThePage() {
            shortRow.contentX = 0
            mouseWheel(shortRow, 100, 40, 0, -120, Qt.NoButton, Qt.ShiftModifier)
            tryVerify(() => page.contentY > 0)
            settle(page)
            compare(shortRow.contentX, 0)
        }

        // A paged row moves one card per notch of the sideways wheel, whichever way it is turned,
        // and never scrolls by itself; smaller turns add up to a notch.
        function test_aPagedRowStepsOncePerNotch_data() {
            return [
                { tag: "Shift, on", turns: [[0, -120]], modifiers: Qt.ShiftModifier, steps: [1] },
                { tag: "Shift, back", turns: [[0, 120]], modifiers: Qt.ShiftModifier, steps: [-1] },
                { tag: "tilt, on", turns: [[-120, 0]], modifiers: Qt.NoModifier, steps: [1] },
                { tag: "tilt, back", turns: [[120, 0]], modifiers: Qt.NoModifier, steps: [-1] },
                { tag: "two notches", turns: [[-120, 0], [-120, 0]], modifiers: Qt.NoModifier, steps: [1, 1] },
                { tag: "half notches", turns: [[-60, 0], [-60, 0], [-60, 0]], modifiers: Qt.NoModifier, steps: [1] },
                { tag: "a half notch back and forth", turns: [[-60, 0], [60, 0], [-60, 0]], modifiers: Qt.NoModifier,
                  steps: [] },
            ]
        }
        function test_aPagedRowStepsOncePerNotch(data) {
            pagedRow.contentX = 200
            pagedRow.LUMAEWheelScroll.paged = false
            pagedRow.LUMAEWheelScroll.paged = true // forgets any part of a notch left over
            steps.clear()
            for (const turn of data.turns)
                mouseWheel(pagedRow, 100, 40, turn[0], turn[1], Qt.NoButton, data.modifiers)
            compare(steps.count, data.steps.length)
            for (let i = 0; i < data.steps.length; ++i)
                compare(steps.signalArguments[i][0], data.steps[i])
            wait(50)
            compare(pagedRow.contentX, 200, "the row scrolled by itself")
            compare(page.contentY, 0, "the page moved")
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
