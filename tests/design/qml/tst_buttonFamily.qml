import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

// The button family, member by member: a tap and the press keys run it once, a press gives the
// press feedback (no shrinking under reduce motion), a disabled button does nothing and reads as
// disabled, and the focus ring shows for keyboard focus only.
Item {
    id: root
    width: 390
    height: 700

    property var taps: ({})
    function count(name) {
        const next = Object.assign({}, root.taps)
        next[name] = (next[name] || 0) + 1
        root.taps = next
    }

    Item { id: start; width: 1; height: 1 }

    Column {
        id: column
        y: 10
        width: parent.width
        spacing: 12
        LUMAEButton {
            objectName: "plain"
            width: 120
            height: 40
            text: "Open"
            onClicked: root.count(objectName)
        }
        LUMAETextButton { objectName: "text"; text: "Cancel"; onClicked: root.count(objectName) }
        LUMAEPillButton { objectName: "pill"; text: "Check in"; filled: true; onClicked: root.count(objectName) }
        LUMAEIconButton { objectName: "icon"; symbol: "xmark"; Accessible.name: "Close"; onClicked: root.count(objectName) }
        PrimaryActionStyle { objectName: "primaryAction"; width: parent.width; text: "Continue"; onClicked: root.count(objectName) }
        LUMAEDonePillButton { objectName: "donePill"; title: "Done"; onAction: root.count(objectName) }
        LUMAEPrimaryPillButton { objectName: "primaryPill"; width: parent.width; title: "Save"; onAction: root.count(objectName) }
    }
    LUMAEIconButton {
        id: small
        objectName: "small"
        x: 300
        y: 600
        width: 20
        height: 20
        symbol: "xmark"
        hitMargin: 8
        onClicked: root.count(objectName)
    }

    TestCase {
        name: "ButtonFamily"
        when: windowShown

        // Each member with its accessible name, the scale it shrinks to while pressed (1 for
        // none) and how it is switched off.
        readonly property var members: [
            { tag: "plain", name: "plain", label: "Open", pressedScale: 0.985, switchOff: "enabled" },
            { tag: "text", name: "text", label: "Cancel", pressedScale: 0.985, switchOff: "enabled" },
            { tag: "pill", name: "pill", label: "Check in", pressedScale: 0.985, switchOff: "enabled" },
            { tag: "icon", name: "icon", label: "Close", pressedScale: 0.96, switchOff: "enabled" },
            { tag: "primary action", name: "primaryAction", label: "Continue", pressedScale: 1, switchOff: "enabled" },
            { tag: "done pill", name: "donePill", label: "Done", pressedScale: 0.985, switchOff: "enabled" },
            { tag: "primary pill", name: "primaryPill", label: "Save", pressedScale: 0.985, switchOff: "isEnabled" },
        ]

        function init() {
            root.taps = {}
            Appearance.reduceMotion = false
            fixture.activateAccessibility()
            start.forceActiveFocus()
        }

        function cleanup() {
            for (const member of members)
                control(member.name)[member.switchOff] = true
        }

        function control(name) {
            const item = findChild(column, name)
            verify(item !== null, name)
            return item
        }

        function taps(name) {
            return root.taps[name] || 0
        }

        function test_tapRunsOnceWithThePressFeedback_data() { return members }
        function test_tapRunsOnceWithThePressFeedback(data) {
            const item = control(data.name)
            mousePress(item)
            tryCompare(item, "scale", data.pressedScale, 1000)
            if (data.name !== "primaryAction")
                tryCompare(item, "opacity", 0.94, 1000)
            compare(taps(data.name), 0)
            mouseRelease(item)
            compare(taps(data.name), 1)
            tryCompare(item, "scale", 1, 1000)
            tryCompare(item, "opacity", 1, 1000)
        }

        function test_reduceMotionDimsWithoutShrinking_data() { return members.filter(m => m.pressedScale < 1) }
        function test_reduceMotionDimsWithoutShrinking(data) {
            Appearance.reduceMotion = true
            const item = control(data.name)
            mousePress(item)
            tryCompare(item, "opacity", 0.94, 1000)
            compare(item.scale, 1)
            mouseRelease(item)
            compare(taps(data.name), 1)
        }

        function test_pressKeysRunAFocusedButtonOnce_data() { return members }
        function test_pressKeysRunAFocusedButtonOnce(data) {
            const item = control(data.name)
            item.forceActiveFocus(Qt.TabFocusReason)
            verify(item.activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(taps(data.name), 3)
            keyClick(Qt.Key_A)
            compare(taps(data.name), 3)
        }

        function test_readsAsANamedButton_data() { return members }
        function test_readsAsANamedButton(data) {
            const read = fixture.accessible(control(data.name))
            compare(read.button, true)
            compare(read.name, data.label)
            compare(read.disabled, false)
            compare(read.focusable, true)
        }

        function test_disabledButtonDoesNothingAndReadsAsDisabled_data() { return members }
        function test_disabledButtonDoesNothingAndReadsAsDisabled(data) {
            const item = control(data.name)
            item.forceActiveFocus(Qt.TabFocusReason)
            item[data.switchOff] = false
            verify(!item.enabled)
            verify(!item.activeFocus)
            mouseClick(item)
            item.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            fixture.pressAccessibly(item)
            compare(taps(data.name), 0)
            compare(item.scale, 1)
            const read = fixture.accessible(item)
            compare(read.button, true)
            compare(read.name, data.label)
            compare(read.disabled, true)
            compare(read.focusable, false)

            // Switched back on, it works and reads as enabled again.
            item[data.switchOff] = true
            fixture.pressAccessibly(item)
            mouseClick(item)
            compare(taps(data.name), 2)
            compare(fixture.accessible(item).disabled, false)
        }

        function test_hitMarginWidensTheTapTarget() {
            mouseClick(small, -6, -6)
            mouseClick(small, 26, 10)
            compare(taps("small"), 2)
            mouseClick(small, -10, 10)
            mouseClick(small, 10, 29)
            compare(taps("small"), 2)
        }

        function test_focusRingShowsForKeyboardFocusOnly_data() { return members }
        function test_focusRingShowsForKeyboardFocusOnly(data) {
            const item = control(data.name)
            mouseClick(item)
            const ring = findChild(item, "focusRing")
            verify(ring !== null)
            verify(!ring.visible)
            start.forceActiveFocus()
            item.forceActiveFocus()
            verify(!ring.visible)
            start.forceActiveFocus()
            item.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible)
            start.forceActiveFocus()
            verify(!ring.visible)
        }
    }
}
