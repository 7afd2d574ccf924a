import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.ClinicCustomer

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: viewComponent
        ClinicAppointmentsView { anchors.fill: parent }
    }
    Component {
        id: pushedComponent
        ClinicAppointmentsView {}
    }
    Component {
        id: stackComponent
        // The app's navigation stack, on which the screen's back and push act.
        LUMAENavigationStack {
            anchors.fill: parent
            initialItem: Item {}
        }
    }

    TestCase {
        name: "ClinicAppointmentsView"
        when: windowShown

        function makeView(options) {
            const view = createTemporaryObject(viewComponent, scene, fixture.makeDevice(options))
            verify(view)
            // The cards are the list's rows, built when the list lays out.
            frames.waitFor(view)
            return view
        }

        function test_customerCancelsAndTheCardMovesToPast() {
            const view = makeView({ role: "customer" })
            verify(findChild(view, "appointmentsBookNewButton").visible)
            const card = findChild(view, "appointmentCard-appt-demo-01")
            verify(card)
            verify(!findChild(view, "apptConfirm-appt-demo-01").visible)
            view.controller.startAction("appt-demo-01", "cancel")
            tryVerify(() => findChild(view, "appointmentsEmpty").visible)
            mouseClick(findChild(view, "appointmentsSegment-1"))
            compare(view.controller.segment, 1)
            tryVerify(() => findChild(view, "appointmentCard-appt-demo-01") !== null)
        }

        function test_staffConfirmsFromTheCard() {
            const view = makeView({ role: "staff_reception" })
            verify(!findChild(view, "appointmentsBookNewButton").visible)
            compare(view.heading, Localization.text("clinic.appt.staff_title", AppLanguage.Vi))
            // The sample's pending appointment today offers confirm; a confirmed one does not.
            verify(!findChild(view, "apptConfirm-appt-demo-01").visible)
            const confirm = findChild(view, "apptConfirm-appt-demo-02")
            verify(confirm && confirm.visible)
            mouseClick(confirm)
            tryVerify(() => !findChild(view, "apptConfirm-appt-demo-02").visible)
            verify(findChild(view, "apptReschedule-appt-demo-02").visible)
            verify(findChild(view, "apptComplete-appt-demo-02").visible)
        }

        function test_bookNewPushesTheBookingScreen() {
            const stack = createTemporaryObject(stackComponent, scene)
            const device = fixture.makeDevice({ role: "customer" })
            stack.push(pushedComponent, device, StackView.Immediate)
            mouseClick(findChild(stack, "appointmentsBookNewButton"))
            tryCompare(stack, "depth", 3)
            tryVerify(() => findChild(stack.currentItem, "clinicBookingScreen") !== null)
        }

        // Each card runs its own actions: two cards tapped in one turn both send, while a double
        // tap on one card sends once. No button is disabled meanwhile.
        function test_cardsActOnTheirOwn() {
            const view = makeView({ role: "staff_reception" })
            const before = fixture.calls("updateAppointmentStatus")
            const reschedule = findChild(view, "apptReschedule-appt-demo-01")
            const confirm = findChild(view, "apptConfirm-appt-demo-02")
            mouseClick(reschedule)
            mouseClick(confirm)
            mouseClick(confirm)
            verify(reschedule.enabled)
            verify(confirm.enabled)
            tryVerify(() => !findChild(view, "apptConfirm-appt-demo-02").visible)
            tryCompare(findChild(view, "apptConfirm-appt-demo-01"), "visible", true) // rescheduled
            compare(fixture.calls("updateAppointmentStatus") - before, 2)
            wait(50)
            compare(fixture.calls("updateAppointmentStatus") - before, 2)

            // Once its change is through, a card takes the next tap.
            tryVerify(() => !view.controller.acting("appt-demo-02"))
            // The cards are laid out again for the frame after the change: tap where it is.
            frames.waitFor(view)
            mouseClick(findChild(view, "apptComplete-appt-demo-02"))
            tryVerify(() => fixture.calls("updateAppointmentStatus") - before === 3)
        }
    }
}
