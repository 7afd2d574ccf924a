import QtQuick
import QtTest
import Vessora.Design

Item {
    id: root
    width: 390
    height: 844

    property int emptyActions: 0

    Column {
        width: parent.width
        spacing: 10
        LUMAECycleRing {
            id: ring
            size: 204
            lineWidth: 8
            progress: 1.4
            fertileFractions: [0.5]
        }
        LUMAEStepProgressBar {
            id: bar
            width: 200
            currentStep: 0
            totalSteps: 6
        }
        KitAccordion {
            id: accordion
            width: parent.width
            title: "More options"
            subtitle: ""
            Text { text: "Body" }
        }
        KitFilterChip {
            id: filter
            title: "All"
            identifier: "packageFilter-all"
        }
        LUMAEEmptyStateCard {
            id: empty
            width: parent.width
            artwork: "LUMAEEmptyNoLogs"
            title: "Nothing yet"
            message: "Log a day to see it here."
            actionTitle: "Log today"
        }
        LUMAECalendarDayCell {
            id: cell
            width: 50
            dayText: "3"
            isPeriod: true
            isToday: true
            hasNote: true
        }
    }

    TestCase {
        name: "Components"
        when: windowShown

        function init() {
            Appearance.reduceMotion = false
        }

        function test_ringMeasuresSizePlusTwoLineWidthsAndClamps() {
            compare(ring.implicitWidth, 220)
            compare(ring.implicitHeight, 220)
            compare(ring.clampedProgress, 1)
            tryCompare(ring, "animatedProgress", 1, 2000)
            ring.progress = -0.2
            compare(ring.clampedProgress, 0)
            ring.progress = undefined
            compare(ring.clampedProgress, undefined)
        }

        function test_stepBarKeepsItsMinimumFill() {
            compare(bar.fraction, 0.05)
            compare(bar.fillWidth, 14)
            bar.currentStep = 3
            compare(bar.fraction, 0.5)
            tryCompare(findChild(bar, "stepProgressFill"), "width", 100, 2000)
            bar.currentStep = 7
            compare(bar.fraction, 1)
        }

        function test_accordionToggles() {
            const header = findChild(accordion, "More options")
            verify(header !== null)
            compare(accordion.expanded, false)
            Haptics.resetCounts()
            mouseClick(header)
            compare(accordion.expanded, true)
            mouseClick(header)
            compare(accordion.expanded, false)
            compare(Haptics.selectionCount, 2)
        }

        function test_filterChipIdentifier() {
            compare(filter.objectName, "packageFilter-all")
        }

        function test_emptyStateButtonNeedsAnAction() {
            compare(empty.showsAction, false)
            empty.action = function() { root.emptyActions += 1 }
            compare(empty.showsAction, true)
        }

        function test_dayCellAccessibilityValue() {
            compare(cell.accessibilityValue, "today-copper-ring,period-plum-fill,note")
        }
    }
}
