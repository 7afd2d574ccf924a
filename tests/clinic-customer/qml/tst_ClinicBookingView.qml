import QtQuick
import QtTest
import Vessora.Core
import Vessora.ClinicCustomer

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: viewComponent
        ClinicBookingView { anchors.fill: parent }
    }

    TestCase {
        name: "ClinicBookingView"
        when: windowShown

        function makeView(options) {
            const view = createTemporaryObject(viewComponent, scene, fixture.makeDevice(options))
            verify(view)
            return view
        }

        function test_firstLoadChoosesTheFirstFreeSlotOfTomorrow() {
            const view = makeView({ role: "customer" })
            tryVerify(() => findChild(view, "bookingSlot-0") && findChild(view, "bookingSlot-0").selected)
            compare(view.controller.dayKey, "2026-03-16")
            verify(!findChild(view, "bookingSlot-1").enabled, "the sample appointment takes 10:30")
            verify(findChild(view, "bookingSubmitButton").enabled)
            verify(!findChild(view, "bookingSuccessBanner").visible)
            verify(findChild(view, "bookingPackage-essential-gyne-check").selected)
        }

        function test_bookingShowsTheBannerClearsTheNotesAndMovesTheChoice() {
            const view = makeView({ role: "customer" })
            tryVerify(() => findChild(view, "bookingSlot-0") && findChild(view, "bookingSlot-0").selected)
            mouseClick(findChild(view, "bookingPackage-period-comfort-pelvic"))
            compare(view.controller.selectedPackageID, "period-comfort-pelvic")
            const notes = findChild(view, "bookingNotesField")
            notes.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(view.controller.notes, "a")

            findChild(view, "bookingSubmitButton").clicked() // below the fold of a phone-sized window
            tryVerify(() => findChild(view, "bookingSuccessBanner").visible)
            tryVerify(() => !view.controller.submitting)
            compare(notes.text, "")
            verify(!findChild(view, "bookingSlot-0").enabled, "the booked slot is taken now")
            verify(!findChild(view, "bookingSlot-0").selected)
            verify(view.controller.selectedSlotID !== "slot-2026-03-16-0")
            verify(findChild(view, "bookingBannerDetail").text.indexOf(Localization.text("packages.item.pelvic.title", "vi")) === 0)
        }

        function test_aBookedTileCannotBeChosen() {
            const view = makeView({ role: "customer" })
            tryVerify(() => findChild(view, "bookingSlot-1"))
            mouseClick(findChild(view, "bookingSlot-1"))
            verify(view.controller.selectedSlotID !== "slot-2026-03-16-1")
            mouseClick(findChild(view, "bookingSlot-3"))
            compare(view.controller.selectedSlotID, "slot-2026-03-16-3")
        }
    }
}
