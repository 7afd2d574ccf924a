import QtQuick
import QtTest
import Vessora.Core
import Vessora.ClinicKit
import Vessora.ClinicCustomer
import Vessora.ClinicStaff

// The staff shell: tab names, a pushed screen gone after a tab switch, the queue's counters
// and rows, the manager's note, the support tab's inbox, and the way to the personal tracker.
Item {
    id: scene
    width: 390
    height: 844

    // The clinic screens the shell opens, handed down as the home shell does.
    Component {
        id: shellComponent
        StaffClinicShellView {
            id: shell
            anchors.fill: parent
            clinicScreens: ClinicScreenTable {
                preRegistration: ClinicPreRegistrationView { store: shell.store; clinic: shell.clinic }
                booking: ClinicBookingView { store: shell.store; clinic: shell.clinic }
                appointments: ClinicAppointmentsView { store: shell.store; clinic: shell.clinic }
                examCalendar: ClinicExamCalendarView { store: shell.store; clinic: shell.clinic }
                chat: ClinicChatView { store: shell.store; clinic: shell.clinic }
                visitHistory: ClinicVisitHistoryView { store: shell.store; clinic: shell.clinic }
                dailyStatus: ClinicDailyStatusView { store: shell.store; clinic: shell.clinic }
                orders: OrderStatusView { store: shell.store; clinic: shell.clinic }
                care: PrePostCareView { store: shell.store; clinic: shell.clinic }
                customerStatus: CustomerStatusCRMView { store: shell.store; clinic: shell.clinic }
                reminders: ClinicRemindersView { store: shell.store; clinic: shell.clinic }
                chatInbox: ClinicChatInboxView { store: shell.store; clinic: shell.clinic }
            }
        }
    }
    SignalSpy { id: names; signalName: "screenNameChanged" }

    TestCase {
        name: "StaffClinicShellView"
        when: windowShown

        function makeShell(options) {
            const device = fixture.makeDevice(options || {})
            const shell = createTemporaryObject(shellComponent, scene,
                                                Object.assign({ navigator: fixture.navigatorOf(device.clinic) }, device))
            verify(shell)
            names.target = shell.navigator
            names.clear()
            frames.waitFor(shell)
            return { shell: shell, clinic: device.clinic }
        }
        function tapItem(root, name) {
            const item = findChild(root, name)
            verify(item, name)
            wait(30)
            mouseClick(item)
            return item
        }
        function selectTab(shell, tab) {
            shell.navigator.staffTab = tab
            wait(30)
        }

        function test_tabsNameTheScreen() {
            const s = makeShell()
            compare(s.shell.navigator.screenName, "StaffQueue")
            verify(findChild(s.shell, "staffHomeScreen"))
            const expected = ["StaffCustomers", "StaffOps", "StaffSupport", "StaffQueue"]
            for (let tab of [1, 2, 3, 0]) {
                selectTab(s.shell, tab)
                compare(s.shell.navigator.screenName, expected[[1, 2, 3, 0].indexOf(tab)])
            }
            compare(names.count, 4)
            selectTab(s.shell, 3)
            tryVerify(() => findChild(s.shell, "staffChatInboxScreen") !== null)
        }

        function test_pushedScreenIsGoneAfterSwitchingTabs() {
            const s = makeShell()
            selectTab(s.shell, 1)
            tryVerify(() => findChild(s.shell, "staffCustomersHubScreen") !== null)
            tapItem(s.shell, "staffOpenPreReg")
            tryVerify(() => findChild(s.shell, "clinicPreRegScreen") !== null)
            selectTab(s.shell, 2)
            tryVerify(() => findChild(s.shell, "staffOpsHubScreen") !== null)
            selectTab(s.shell, 1)
            tryVerify(() => findChild(s.shell, "staffCustomersHubScreen") !== null)
            tryVerify(() => findChild(s.shell, "clinicPreRegScreen") === null)
        }

        // Each hub row opens its own screen, built by the shell, on the tab's stack.
        function test_hubRowsOpenTheirScreens_data() {
            return [
                { tag: "customerStatus", tab: 1, row: "staffOpenCustomerStatus", screen: "staffCustomerStatusScreen" },
                { tag: "preRegistration", tab: 1, row: "staffOpenPreReg", screen: "clinicPreRegScreen" },
                { tag: "visitHistory", tab: 1, row: "staffOpenVisitHistory", screen: "clinicHistoryScreen" },
                { tag: "dailyStatus", tab: 1, row: "staffOpenDailyReview", screen: "clinicDailyStatusScreen" },
                { tag: "orders", tab: 2, row: "staffOpenOrders", screen: "clinicOrdersScreen" },
                { tag: "care", tab: 2, row: "staffOpenCare", screen: "clinicCareScreen" },
                { tag: "reminders", tab: 2, row: "staffOpenReminders", screen: "clinicRemindersScreen" },
            ]
        }
        function test_hubRowsOpenTheirScreens(data) {
            const s = makeShell()
            selectTab(s.shell, data.tab)
            tryVerify(() => findChild(s.shell, data.row) !== null)
            tapItem(s.shell, data.row)
            tryVerify(() => findChild(s.shell, data.screen) !== null)
            const screen = findChild(s.shell, data.screen)
            verify(screen.visible)
        }

        function test_queueShowsCountersAndAtMostFourRows() {
            const s = makeShell()
            const home = findChild(s.shell, "staffTabPage").current
            verify(home.controller)
            // The sample store: a confirmed, a pending and a completed appointment; one thread
            // with one message unread by staff.
            compare(findChild(s.shell, "staffMetricActive").value, "2")
            compare(findChild(s.shell, "staffMetricUnread").value, "1")
            compare(home.controller.queue.count, 3)
            for (let i = 0; i < home.controller.queue.count; ++i)
                verify(findChild(s.shell, home.controller.queue.row(i).identifier))
            compare(findChild(s.shell, "staffManagerNote").visible, false)
        }

        // The queue holds the earliest appointments whatever their state, closed ones too: its
        // heading names a queue, not upcoming visits, in both languages.
        function test_queueHeadingNamesWhatItLists() {
            const expected = { en: "Appointment queue", vi: "Hàng đợi lịch hẹn" }
            for (const language of ["en", "vi"]) {
                const s = makeShell({ language: language })
                compare(findChild(s.shell, "staffQueueTitle").text, expected[language])
                const home = findChild(s.shell, "staffTabPage").current
                let closed = 0
                for (let i = 0; i < home.controller.queue.count; ++i)
                    closed += home.controller.queue.row(i).statusKey === "clinic.appt.status.completed" ? 1 : 0
                compare(closed, 1, "the sample's completed visit is in the queue")
            }
        }

        function test_queueEntriesOpenTheirScreens() {
            const s = makeShell()
            tapItem(s.shell, "staffOpenAppointments")
            tryVerify(() => findChild(s.shell, "clinicAppointmentsScreen") !== null)
            selectTab(s.shell, 1)
            selectTab(s.shell, 0)
            tryVerify(() => findChild(s.shell, "clinicAppointmentsScreen") === null)
            tapItem(s.shell, "staffOpenExamCalendar")
            tryVerify(() => findChild(s.shell, "clinicExamCalendarScreen") !== null)
        }

        function test_managerSeesTheShieldNote() {
            const s = makeShell({ role: "manager" })
            compare(findChild(s.shell, "staffManagerNote").visible, true)
        }

        function test_personalTrackerLeavesTheStaffShell() {
            const s = makeShell()
            verify(s.clinic.showsStaffShell)
            tapItem(s.shell, "switchToPersonalTrackerButton")
            verify(!s.clinic.showsStaffShell)
            tapItem(s.shell, "debugRoleSwitcherButton")
            verify(s.shell.navigator.showRoleSwitcher)
        }
    }
}
