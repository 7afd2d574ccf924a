import QtQuick
import QtTest
import Vessora.Design

Item {
    id: root
    width: 390
    height: 600

    property int primaryActions: 0
    property int doneActions: 0
    property int chipActions: 0

    Column {
        width: parent.width
        spacing: 12
        LUMAEPrimaryPillButton {
            id: pill
            width: parent.width
            title: "Save"
            isEnabled: false
            onAction: root.primaryActions += 1
        }
        LUMAEDonePillButton {
            id: done
            title: "Done"
            onAction: root.doneActions += 1
        }
        LUMAEChipToggle {
            id: chip
            title: "Calm"
            icon: "lumae-icon-lotus"
            systemSymbol: "calendar"
            isSelected: false
            onAction: { root.chipActions += 1; isSelected = !isSelected }
        }
    }

    TestCase {
        name: "Buttons"
        when: windowShown

        function init() {
            Appearance.reduceMotion = false
            Haptics.resetCounts()
            root.primaryActions = 0
            root.doneActions = 0
            root.chipActions = 0
        }

        function test_disabledPrimaryPillIgnoresTapsAndPlaysNothing() {
            pill.isEnabled = false
            mouseClick(pill)
            mouseClick(pill)
            compare(root.primaryActions, 0)
            compare(pill.tapTick, 0)
            compare(Haptics.lightImpactCount, 0)

            pill.isEnabled = true
            mouseClick(pill)
            compare(root.primaryActions, 1)
            compare(pill.tapTick, 1)
            compare(Haptics.lightImpactCount, 1)
        }

        function test_donePillPlaysOneImpactPerTap() {
            mouseClick(done)
            mouseClick(done)
            compare(root.doneActions, 2)
            compare(Haptics.lightImpactCount, 2)
        }

        function test_underReduceMotionTapsActWithoutHaptics() {
            Appearance.reduceMotion = true
            pill.isEnabled = true
            mouseClick(pill)
            mouseClick(done)
            mouseClick(done)
            mouseClick(chip)
            compare(root.primaryActions, 1)
            compare(root.doneActions, 2)
            compare(root.chipActions, 1)
            compare(chip.isSelected, true)
            compare(Haptics.lightImpactCount, 0)
            compare(Haptics.selectionCount, 0)
        }

        function test_chipTicksOnEverySelectionChangeEvenFromCode() {
            chip.isSelected = false
            Haptics.resetCounts()
            mouseClick(chip)
            compare(chip.isSelected, true)
            compare(Haptics.selectionCount, 1)
            chip.isSelected = false
            compare(Haptics.selectionCount, 2)
            chip.isSelected = false
            compare(Haptics.selectionCount, 2)
        }

        function test_chipShowsItsIconRatherThanTheSymbol() {
            compare(chip.glyphKind, "icon")
        }

        function test_pressDimsButDoesNotShrinkUnderReduceMotion() {
            Appearance.reduceMotion = true
            mousePress(done)
            tryCompare(done, "opacity", 0.94, 1000)
            compare(done.scale, 1)
            mouseRelease(done)
            tryCompare(done, "opacity", 1, 1000)
        }
    }
}
