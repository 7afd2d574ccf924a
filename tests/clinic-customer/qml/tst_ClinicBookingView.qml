import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicCustomer

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: viewComponent
        ClinicBookingView { anchors.fill: parent }
    }
    // The screen as the home shows it: under the floating dock.
    Component {
        id: dockedComponent
        Item {
            id: docked
            required property AppStore store
            required property ClinicServices clinic
            property alias view: dockedView
            property alias dock: tabBar
            anchors.fill: parent
            ClinicBookingView {
                id: dockedView
                anchors.fill: parent
                store: docked.store
                clinic: docked.clinic
            }
            LUMAETabBar {
                id: tabBar
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                items: [{ id: 0, title: "Hôm nay", icon: "", unselectedSymbol: "house", selectedSymbol: "house.fill" },
                        { id: 1, title: "Lịch", icon: "", unselectedSymbol: "calendar", selectedSymbol: "calendar" }]
            }
        }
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

        // Brings a part of the screen on screen before a tap.
        function show(view, item) {
            view.bringIntoView(item)
            tryVerify(() => {
                const y = item.mapToItem(view.flickable, 0, 0).y
                return y >= 0 && y + item.height <= view.flickable.height
            })
        }

        function test_pickingADayWeeksAheadLoadsThatDaysSlots() {
            const view = makeView({ role: "customer" })
            tryVerify(() => findChild(view, "bookingSlot-0") && findChild(view, "bookingSlot-0").selected)
            const loads = fixture.calls("examSlots")
            const next = findChild(view, "bookingDay-nextMonth")
            show(view, findChild(view, "bookingDatePicker"))
            mouseClick(next)
            mouseClick(findChild(view, "bookingDay-2026-04-09"))
            compare(view.controller.dayKey, "2026-04-09")
            tryCompare(view.controller, "selectedSlotID", "slot-2026-04-09-0")
            compare(fixture.calls("examSlots"), loads + 1)
            compare(findChild(view, "bookingDateText").text, "9 tháng 4, 2026")
        }

        function test_aDayBeforeTodayCannotBePicked() {
            const view = makeView({ role: "customer" })
            tryVerify(() => findChild(view, "bookingSlot-0") && findChild(view, "bookingSlot-0").selected)
            show(view, findChild(view, "bookingDatePicker"))
            verify(!findChild(view, "bookingDay-previousMonth").enabled, "March holds today")
            const yesterday = findChild(view, "bookingDay-2026-03-14")
            verify(yesterday && !yesterday.enabled)
            mouseClick(yesterday)
            compare(view.controller.dayKey, "2026-03-16")
            mouseClick(findChild(view, "bookingDay-2026-03-15"))
            compare(view.controller.dayKey, "2026-03-15", "today is the earliest day")
        }

        // At the end of the scroll the last controls sit above the dock; after a booking made
        // from down there the confirmation is scrolled into view.
        function test_nothingUnderTheDockAndTheConfirmationComesIntoView() {
            const docked = createTemporaryObject(dockedComponent, scene, fixture.makeDevice({ role: "customer" }))
            const view = docked.view
            tryVerify(() => findChild(view, "bookingSlot-0") && findChild(view, "bookingSlot-0").selected)
            const flick = view.flickable
            flick.contentY = flick.contentHeight - flick.height
            const submit = findChild(view, "bookingSubmitButton")
            const dockTop = docked.dock.mapToItem(docked, 0, 0).y
            verify(submit.mapToItem(docked, 0, 0).y + submit.height <= dockTop,
                   "the submit button ends above the dock")
            const lastSlot = findChild(view, "bookingSlot-4")
            verify(lastSlot.mapToItem(docked, 0, 0).y + lastSlot.height <= dockTop)

            mouseClick(submit)
            const banner = findChild(view, "bookingSuccessBanner")
            tryVerify(() => banner.visible)
            tryVerify(() => {
                const y = banner.mapToItem(flick, 0, 0).y
                return y >= 0 && y + banner.height <= flick.height
            }, 3000, "the confirmation is in view")
        }

        function test_aBookedTileCannotBeChosen() {
            const view = makeView({ role: "customer" })
            tryVerify(() => findChild(view, "bookingSlot-1"))
            show(view, findChild(view, "bookingSlot-4"))
            mouseClick(findChild(view, "bookingSlot-1"))
            verify(view.controller.selectedSlotID !== "slot-2026-03-16-1")
            mouseClick(findChild(view, "bookingSlot-3"))
            compare(view.controller.selectedSlotID, "slot-2026-03-16-3")
        }
    }
}
