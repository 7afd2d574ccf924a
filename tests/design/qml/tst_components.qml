import QtQuick
import QtTest
import Vessora.Design

Item {
    id: root
    width: 390
    height: 844

    property int emptyActions: 0
    property int primaryClicks: 0
    property int selectedDay: 1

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
        Item {
            id: grid
            width: 200
            height: 44
            LUMAEMatchedNamespace { id: ns }
            Row {
                LUMAECalendarDayCell {
                    id: day1
                    width: 50
                    dayText: "1"
                    isSelected: root.selectedDay === 1
                    selectionNamespace: ns
                }
                LUMAECalendarDayCell {
                    id: day2
                    width: 50
                    dayText: "2"
                    isSelected: root.selectedDay === 2
                    selectionNamespace: ns
                    onAction: root.selectedDay = 2
                }
            }
            LUMAEMatchedRing { id: slidingRing; selectionNamespace: ns }
        }
        PrimaryActionStyle {
            id: primary
            text: "Continue"
            enabled: false
            onClicked: root.primaryClicks += 1
        }
        Rectangle {
            id: entering
            width: 40
            height: 20
            LUMAEAppear { id: appear; target: entering; index: 3 }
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

        function test_selectionRingSlidesThroughTheNamespace() {
            root.selectedDay = 1
            compare(ns.source, findChild(day1, "dayCellDisc"))
            mouseClick(day2)
            compare(root.selectedDay, 2)
            compare(ns.source, findChild(day2, "dayCellDisc"))
            verify(slidingRing.visible)
            tryCompare(slidingRing, "x", 54, 2000)
            root.selectedDay = 0
            compare(ns.source, null)
            compare(slidingRing.visible, false)
        }

        function test_primaryActionIgnoresTapsWhileDisabled() {
            mouseClick(primary)
            compare(root.primaryClicks, 0)
            compare(LUMAERules.primaryActionOpacity(false, true), 0.38)
            // Disabled, the capsule is opaque: the same look over a plain page and a gradient.
            compare(primary.background.color, LUMAEPalette.accentDisabledSolid)
            compare(primary.background.color.a, 1)
            primary.enabled = true
            mouseClick(primary)
            compare(root.primaryClicks, 1)
            verify(primary.height >= 52)
        }

        function test_entranceFadesInOnce() {
            compare(appear.appeared, true)
            tryCompare(entering, "opacity", 1, 2000)
        }

        function test_dayCellAccessibilityValue() {
            compare(cell.accessibilityValue, "today-copper-ring,period-plum-fill,note")
        }
    }
}
