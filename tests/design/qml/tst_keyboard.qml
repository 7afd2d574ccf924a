import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

// Keyboard use of the design components: Tab walks them in reading order, the focus ring
// shows for keyboard focus only, and Space, Return and Enter press a focused button.
Item {
    id: root
    width: 390
    height: 1300

    property var actions: ({})
    function count(name) {
        const next = Object.assign({}, root.actions)
        next[name] = (next[name] || 0) + 1
        root.actions = next
    }

    // Where each walk starts: focus set by code, which shows no ring.
    Item { id: start; width: 1; height: 1 }

    Column {
        id: column
        y: 10
        width: parent.width
        spacing: 14
        LUMAEPrimaryPillButton { objectName: "primaryPill"; width: parent.width; title: "Save"; onAction: root.count(objectName) }
        LUMAEDonePillButton { objectName: "donePill"; title: "Done"; onAction: root.count(objectName) }
        Row {
            spacing: 12
            LUMAEChipToggle { objectName: "chip"; title: "Calm"; onAction: root.count(objectName) }
            KitFilterChip { objectName: "filterChip"; title: "All"; identifier: "filterChip"; onAction: root.count(objectName) }
        }
        Row {
            spacing: 12
            LUMAERoundIconButton { objectName: "roundButton"; width: 70; title: "Log"; icon: "lumae-icon-lotus"; onAction: root.count(objectName) }
            LUMAEWeekDayTile { objectName: "weekTile"; width: 44; weekday: "Mon"; dayNumber: "3"; onAction: root.count(objectName) }
            LUMAECalendarDayCell { objectName: "dayCell"; width: 44; dayText: "4"; onAction: root.count(objectName) }
            LUMAECalendarDayCell { objectName: "outsideDayCell"; width: 44; dayText: "31"; inDisplayedMonth: false }
            LUMAEWeekDayTile { objectName: "disabledWeekTile"; width: 44; weekday: "Tue"; dayNumber: "4"; isDisabled: true }
        }
        KitAccordion { id: accordion; width: parent.width; title: "More"; identifier: "accordion" }
        LUMAEPackageVisualCard { objectName: "visualCard"; width: parent.width; title: "Visit"; duration: "60 min"; price: "1"; artwork: "LUMAEPkgGynecology"; onAction: root.count(objectName) }
        PrimaryActionStyle { objectName: "primaryAction"; width: parent.width; text: "Continue"; onClicked: root.count(objectName) }
        LUMAESwitch { objectName: "switch" }
        LUMAEPinField { objectName: "pinField"; width: 200; placeholderText: "PIN" }
        LUMAETabBar {
            id: bar
            width: parent.width
            items: [
                { id: 0, title: "Today", icon: "lumae-tab-today", unselectedSymbol: null, selectedSymbol: "house.fill" },
                { id: 1, title: "Calendar", icon: "lumae-tab-calendar", unselectedSymbol: null, selectedSymbol: "calendar" }
            ]
        }
    }

    TestCase {
        name: "Keyboard"
        when: windowShown

        // Every stop of the walk, top to bottom and leading to trailing.
        readonly property var readingOrder: ["primaryPill", "donePill", "chip", "filterChip", "roundButton", "weekTile",
            "dayCell", "accordion", "visualCard", "primaryAction", "switch", "pinField", "lumaeTab-0", "lumaeTab-1"]

        function init() {
            root.actions = {}
            Appearance.reduceMotion = true
            start.forceActiveFocus()
        }

        function control(name) {
            const item = findChild(column, name)
            verify(item !== null, name)
            return item
        }

        function ringOf(item) {
            const ring = findChild(item, "focusRing")
            verify(ring !== null, "focus ring of " + item.objectName)
            return ring
        }

        function focusedName() {
            const item = root.Window.activeFocusItem
            return item ? item.objectName : ""
        }

        function test_tabWalksTheControlsInReadingOrderWithTheRingOn() {
            const walked = []
            for (let i = 0; i < readingOrder.length; ++i) {
                keyClick(Qt.Key_Tab)
                walked.push(focusedName())
                const item = control(readingOrder[i])
                verify(item.activeFocus, readingOrder[i])
                verify(ringOf(item).visible, "ring of " + readingOrder[i])
            }
            compare(walked, readingOrder)
            // Backtab goes back the same way, ring and all.
            keyClick(Qt.Key_Backtab)
            compare(focusedName(), "lumaeTab-0")
            verify(ringOf(control("lumaeTab-0")).visible)
            verify(!ringOf(control("lumaeTab-1")).visible)
        }

        function test_ringNeverShowsForAClickOrFocusSetByCode_data() {
            return [
                { tag: "primary action", name: "primaryAction" },
                { tag: "switch", name: "switch" },
                { tag: "PIN field", name: "pinField" },
            ]
        }

        function test_ringNeverShowsForAClickOrFocusSetByCode(data) {
            const item = control(data.name)
            mouseClick(item)
            verify(item.activeFocus)
            verify(!ringOf(item).visible)
            start.forceActiveFocus()
            item.forceActiveFocus()
            verify(item.activeFocus)
            verify(!ringOf(item).visible)
        }

        function test_ringIsDrawnFromThePalette() {
            const item = control("chip")
            item.forceActiveFocus(Qt.TabFocusReason)
            const ring = ringOf(item)
            verify(ring.visible)
            compare(ring.border.color, LUMAEPalette.plum)
            Appearance.dark = true
            compare(ring.border.color, LUMAEPalette.plum)
            verify(!Qt.colorEqual(ring.border.color, "#8a4761"))
            Appearance.dark = false
        }

        function test_pressKeysRunAFocusedButton_data() {
            const rows = []
            for (const name of ["primaryPill", "donePill", "chip", "filterChip", "roundButton", "weekTile", "dayCell",
                                "visualCard", "primaryAction"]) {
                for (const key of [{ key: Qt.Key_Space, label: "space" }, { key: Qt.Key_Return, label: "return" },
                                   { key: Qt.Key_Enter, label: "enter" }])
                    rows.push({ tag: name + " " + key.label, name: name, key: key.key })
            }
            return rows
        }

        function test_pressKeysRunAFocusedButton(data) {
            const item = control(data.name)
            item.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(root.actions[data.name] || 0, 1)
            // Another key does nothing.
            keyClick(Qt.Key_A)
            compare(root.actions[data.name] || 0, 1)
        }

        function test_keysOpenTheAccordionAndFlipTheSwitch() {
            const header = control("accordion")
            header.forceActiveFocus(Qt.TabFocusReason)
            verify(!accordion.expanded)
            keyClick(Qt.Key_Return)
            verify(accordion.expanded)
            keyClick(Qt.Key_Space)
            verify(!accordion.expanded)

            const toggle = control("switch")
            toggle.forceActiveFocus(Qt.TabFocusReason)
            verify(!toggle.checked)
            keyClick(Qt.Key_Space)
            verify(toggle.checked)
        }

        function test_tabKeysSelectATab() {
            const second = control("lumaeTab-1")
            second.forceActiveFocus(Qt.TabFocusReason)
            compare(bar.selectedID, 0)
            keyClick(Qt.Key_Return)
            compare(bar.selectedID, 1)
        }
    }
}
