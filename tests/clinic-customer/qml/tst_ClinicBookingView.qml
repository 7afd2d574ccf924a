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
            verify(findChild(view, "bookingBannerDetail").text.indexOf(Localization.text("packages.item.pelvic.title", AppLanguage.Vi)) === 0)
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

        // The window sizes a desktop user gives the app: the phone-sized scene, the size it opens
        // at, a small screen, maximised full HD, short and wide, tall and narrow.
        readonly property var windowSizes: [[390, 844], [1024, 800], [800, 600], [1920, 1080], [1280, 640], [700, 1000]]
        function cleanup() {
            scene.width = 390
            scene.height = 844
        }
        // The screen under the dock at the row's window size, or made at the size the app opens
        // at and then resized to it.
        function makeDocked(data) {
            const first = data.resized ? [1024, 800] : data.size
            scene.width = first[0]
            scene.height = first[1]
            const docked = createTemporaryObject(dockedComponent, scene, fixture.makeDevice({ role: "customer" }))
            verify(docked)
            tryVerify(() => findChild(docked.view, "bookingSlot-4") && findChild(docked.view, "bookingSlot-0").selected)
            scene.width = data.size[0]
            scene.height = data.size[1]
            compare(docked.width, data.size[0])
            compare(docked.height, data.size[1])
            return docked
        }
        // Where the dock begins: the tab's name floats about 30 points above the bar.
        function dockTop(docked) { return docked.dock.mapToItem(docked, 0, 0).y - 32 }
        // Scrolled to the end, the day's slots, the chosen slot's line, the notes and the submit
        // button all end above the dock (measured once the entrances have settled).
        function verifyClearOfTheDockAtTheEnd(docked, state) {
            const view = docked.view
            const flick = view.flickable
            const top = dockTop(docked)
            const names = ["bookingSlotDetail", "bookingNotesField", "bookingSubmitButton"]
            for (let i = 0; findChild(view, "bookingSlot-" + i); ++i)
                names.push("bookingSlot-" + i)
            for (const name of names) {
                const item = findChild(view, name)
                verify(item, name)
                if (!item.visible)
                    continue
                const bottom = () => {
                    flick.contentY = flick.originY + Math.max(0, flick.contentHeight - flick.height)
                    return item.mapToItem(docked, 0, item.height).y
                }
                for (let i = 0; i < 40 && bottom() > top; ++i)
                    wait(50)
                verify(bottom() <= top, state + ": " + name + " ends at " + bottom() + ", under the dock from " + top)
            }
        }

        // At every window size, at the end of the scroll the last controls sit above the dock:
        // with the day's slots, after a slot is picked and once the confirmation shows.
        function test_nothingUnderTheDockAtAnyWindowSize_data() {
            const rows = []
            for (const size of windowSizes) {
                rows.push({ tag: size[0] + "x" + size[1], size: size })
                if (size[0] !== 1024 || size[1] !== 800)
                    rows.push({ tag: size[0] + "x" + size[1] + " resized from 1024x800", size: size, resized: true })
            }
            return rows
        }
        function test_nothingUnderTheDockAtAnyWindowSize(data) {
            const docked = makeDocked(data)
            const view = docked.view
            verifyClearOfTheDockAtTheEnd(docked, "the day's slots")

            view.controller.selectSlot("slot-2026-03-16-4")
            compare(view.controller.selectedSlotID, "slot-2026-03-16-4")
            tryVerify(() => findChild(view, "bookingSlotDetail").visible)
            verifyClearOfTheDockAtTheEnd(docked, "a picked slot")

            findChild(view, "bookingSubmitButton").clicked()
            tryVerify(() => findChild(view, "bookingSuccessBanner").visible)
            tryVerify(() => !view.controller.submitting)
            verifyClearOfTheDockAtTheEnd(docked, "the confirmation")
        }

        // After a booking made from the end of the scroll the confirmation is scrolled into view.
        function test_theConfirmationComesIntoView_data() {
            return test_nothingUnderTheDockAtAnyWindowSize_data()
        }
        function test_theConfirmationComesIntoView(data) {
            const docked = makeDocked(data)
            const view = docked.view
            const flick = view.flickable
            flick.contentY = flick.originY + Math.max(0, flick.contentHeight - flick.height)
            mouseClick(findChild(view, "bookingSubmitButton"))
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
