import QtQuick
import QtTest
import Vessora.Core
import Vessora.ClinicCustomer

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: sheetComponent
        DebugRoleSwitcherSheet { anchors.fill: parent }
    }

    TestCase {
        name: "DebugRoleSwitcherSheet"
        when: windowShown

        // What the sheet asks of its presenter, which lowers the navigator's flag.
        readonly property SignalSpy closes: SignalSpy { signalName: "closeRequested" }

        function makeSheet(options) {
            const device = fixture.makeDevice(options)
            const sheet = createTemporaryObject(sheetComponent, scene, device)
            verify(sheet)
            closes.clear()
            closes.target = sheet
            return sheet
        }

        function test_theSessionRoleIsTheOneActiveCard_data() {
            return [
                { tag: "signed out", role: "", active: "guest" },
                { tag: "customer", role: "customer", active: "customer" },
                { tag: "clinical staff", role: "staff_clinical", active: "staff_clinical" },
            ]
        }

        function test_theSessionRoleIsTheOneActiveCard(data) {
            const sheet = makeSheet({ role: data.role })
            for (const raw of ["guest", "customer", "staff_reception", "staff_clinical", "manager"]) {
                const card = findChild(sheet, "roleOption-" + raw)
                verify(card, raw)
                compare(card.Accessible.checked, raw === data.active, raw)
                compare(findChild(card, "roleActivePill").visible, raw === data.active, raw)
                compare(findChild(card, "roleMark").name, raw === data.active ? "checkmark.circle.fill" : "circle")
            }
        }

        function test_managerCardSwitchesClosesAndShowsTheStaffShell() {
            const sheet = makeSheet({ role: "customer" })
            const closed = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"closeRequested\" }", scene)
            closed.target = sheet
            mouseClick(findChild(sheet, "roleOption-manager"))
            tryCompare(closed, "count", 1)
            verify(sheet.clinic.showsStaffShell)
            compare(sheet.clinic.session.role, "manager")
        }

        function test_guestCardEndsTheSession() {
            const sheet = makeSheet({ role: "customer" })
            mouseClick(findChild(sheet, "roleOption-guest"))
            tryCompare(closes, "count", 1)
            verify(!sheet.clinic.session)
        }
    }
}
