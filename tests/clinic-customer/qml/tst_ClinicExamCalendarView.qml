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
        ClinicExamCalendarView { anchors.fill: parent }
    }

    TestCase {
        name: "ClinicExamCalendarView"
        when: windowShown

        function test_stripOfTenDaysAndADayWithExams() {
            const view = createTemporaryObject(viewComponent, scene, fixture.makeDevice({ role: "manager" }))
            verify(findChild(view, "examDay-2026-03-15").Accessible.checked)
            verify(findChild(view, "examDay-2026-03-24"))
            verify(!findChild(view, "examDay-2026-03-25"))
            tryVerify(() => findChild(view, "examSlot-slot-2026-03-15-0") !== null)
            verify(findChild(view, "examRow-appt-demo-02"))
            verify(findChild(findChild(view, "examRow-appt-demo-02"), "examCustomer").visible)

            mouseClick(findChild(view, "examDay-2026-03-17"))
            verify(findChild(view, "examNoExams").visible)
            tryVerify(() => findChild(view, "examSlot-slot-2026-03-17-0") !== null)
        }
    }
}
