import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

// The one switch of every screen reads the same in both schemes: on is the fixed plum track
// with the white knob at the trailing end, off a faint track with the knob at the leading end.
Item {
    id: root
    width: 200
    height: 120

    Column {
        spacing: 10
        LUMAESwitch { id: onSwitch; checked: true }
        LUMAESwitch { id: offSwitch; checked: false }
    }

    TestCase {
        name: "Switch"
        when: windowShown

        function init() { Appearance.reduceMotion = true }
        function cleanup() { Appearance.dark = false }

        function track(control) { return findChild(control, "switchTrack") }
        function knob(control) { return findChild(control, "switchKnob") }

        function test_onAndOffReadTheSameInBothSchemes_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }

        function test_onAndOffReadTheSameInBothSchemes(data) {
            Appearance.dark = data.dark
            compare(track(onSwitch).color, LUMAEPalette.plumFixed)
            compare(knob(onSwitch).color, LUMAEPalette.onAccent)
            verify(knob(onSwitch).x + knob(onSwitch).width / 2 > track(onSwitch).width / 2)

            // (A flip's colour change may still be running from an earlier test.)
            tryVerify(() => track(offSwitch).color.a < 0.5)
            verify(!Qt.colorEqual(track(offSwitch).color, LUMAEPalette.plumFixed))
            compare(knob(offSwitch).color, LUMAEPalette.card)
            verify(knob(offSwitch).x + knob(offSwitch).width / 2 < track(offSwitch).width / 2)
        }

        function test_aTapFlipsItAndTheKnobFollows() {
            const control = offSwitch
            mouseClick(control)
            verify(control.checked)
            tryCompare(track(control), "color", LUMAEPalette.plumFixed)
            tryVerify(() => knob(control).x + knob(control).width / 2 > track(control).width / 2)
            mouseClick(control)
            verify(!control.checked)
            tryVerify(() => knob(control).x + knob(control).width / 2 < track(control).width / 2)
            tryVerify(() => track(control).color.a < 0.5)
        }
    }
}
