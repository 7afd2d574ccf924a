import QtQuick
import QtTest
import Vessora.Design

Item {
    id: root
    width: 390
    height: 300

    property int shellTab: 0

    LUMAETabBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        items: [
            { id: 0, title: "Today", icon: "lumae-tab-today", unselectedSymbol: null, selectedSymbol: "house.fill" },
            { id: 1, title: "Calendar", icon: "lumae-tab-calendar", unselectedSymbol: null, selectedSymbol: "calendar" },
            { id: 2, title: "History", icon: null, unselectedSymbol: null, selectedSymbol: "chart.bar.fill" },
            { id: 3, title: "Settings", icon: "lumae-tab-settings", unselectedSymbol: null, selectedSymbol: "gearshape.fill" }
        ]
        onSelectedIDChanged: root.shellTab = selectedID
    }
    Binding { target: bar; property: "selectedID"; value: root.shellTab }

    TestCase {
        name: "TabBar"
        when: windowShown

        function init() {
            Appearance.reduceMotion = false
            root.shellTab = 0
            Haptics.resetCounts()
        }

        function tab(id) {
            const item = findChild(bar, "lumaeTab-" + id)
            verify(item !== null, "lumaeTab-" + id)
            return item
        }

        function test_tabsCarryTheirIdentifiers() {
            compare(bar.objectName, "lumaeFlushTabBar")
            for (let id = 0; id < 4; ++id)
                compare(tab(id).Accessible.name, bar.items[id].title)
            compare(tab(0).selected, true)
            compare(tab(1).selected, false)
        }

        function test_tappingAnotherTabSelectsItOnce() {
            mouseClick(tab(2))
            compare(bar.selectedID, 2)
            compare(root.shellTab, 2)
            compare(tab(2).selected, true)
            compare(tab(0).selected, false)
            compare(Haptics.selectionCount, 1)
            compare(tab(2).glyph.name, "chart.bar.fill")
            compare(tab(2).glyph.semibold, true)
        }

        function test_retappingTheSelectedTabChangesNothing() {
            mouseClick(tab(1))
            Haptics.resetCounts()
            mouseClick(tab(1))
            compare(bar.selectedID, 1)
            compare(root.shellTab, 1)
            compare(Haptics.selectionCount, 0)
        }

        function test_callerChangesStillReachTheBar() {
            mouseClick(tab(3))
            root.shellTab = 1
            compare(bar.selectedID, 1)
            compare(tab(1).selected, true)
        }

        function test_reduceMotionSwitchesWithoutTick() {
            Appearance.reduceMotion = true
            mouseClick(tab(3))
            compare(bar.selectedID, 3)
            compare(Haptics.selectionCount, 0)
        }

        function test_unknownSelectionShowsNoActiveTab() {
            root.shellTab = 9
            for (let id = 0; id < 4; ++id)
                compare(tab(id).selected, false)
        }
    }
}
