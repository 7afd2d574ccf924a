import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicStaff

// The staff session's shell: four tabs (queue, customers, operations, support), each page the
// root of its own navigation stack, under the floating tab bar. A tab change cross-fades to a
// fresh page in the design system's tab host (a screen pushed in the old tab is gone); the
// shown tab's name comes out of `screenNameReported` for the report coordinator. The pages ask
// for the screens they open by `screenRequested`; the shell builds them with its store and
// clinic and the page pushes them on its stack. The customer screens the staff also open (and the
// support tab's chat inbox) come from the layer above, built with the same store and clinic.
Item {
    id: shell
    objectName: "staffShell"

    required property AppStore store
    required property ClinicServices clinic
    required property Component chatInboxScreen
    required property Component appointmentsScreen
    required property Component examCalendarScreen
    required property Component preRegistrationScreen
    required property Component visitHistoryScreen
    required property Component dailyStatusScreen
    property StaffShellController controller: StaffShellController {
        context: shell.store.context
    }
    readonly property string screenName: controller.screenName
    signal screenNameReported(string name)

    implicitWidth: 390
    implicitHeight: 844

    Connections {
        target: shell.controller
        function onScreenNameChanged() { shell.screenNameReported(shell.controller.screenName) }
    }
    Component.onCompleted: controller.appear()

    // --- Tab pages, built with nothing but what they bind here.
    Component {
        id: queuePage
        StaffQueueHomeView {
            id: queueView
            store: shell.store
            clinic: shell.clinic
            onScreenRequested: screen => queueView.push(shell.staffScreen(screen))
        }
    }
    Component {
        id: customersPage
        StaffHubView {
            id: customersView
            store: shell.store
            clinic: shell.clinic
            hub: "customers"
            onScreenRequested: screen => customersView.push(shell.staffScreen(screen))
        }
    }
    Component {
        id: opsPage
        StaffHubView {
            id: opsView
            store: shell.store
            clinic: shell.clinic
            hub: "ops"
            onScreenRequested: screen => opsView.push(shell.staffScreen(screen))
        }
    }
    // The support tab is the staff chat inbox (chatInboxScreen), which brings its own navigation
    // stack.

    // --- Screens the pages push on their stacks.
    function staffScreen(screen: int): Component {
        switch (screen) {
        case StaffScreen.Appointments: return shell.appointmentsScreen
        case StaffScreen.ExamCalendar: return shell.examCalendarScreen
        case StaffScreen.CustomerStatus: return customerStatusScreen
        case StaffScreen.PreRegistration: return shell.preRegistrationScreen
        case StaffScreen.VisitHistory: return shell.visitHistoryScreen
        case StaffScreen.DailyStatus: return shell.dailyStatusScreen
        case StaffScreen.Orders: return ordersScreen
        case StaffScreen.Care: return careScreen
        case StaffScreen.Reminders: return remindersScreen
        default: return null
        }
    }
    Component {
        id: customerStatusScreen
        CustomerStatusCRMView { store: shell.store; clinic: shell.clinic }
    }
    Component {
        id: ordersScreen
        OrderStatusView { store: shell.store; clinic: shell.clinic }
    }
    Component {
        id: careScreen
        PrePostCareView { store: shell.store; clinic: shell.clinic }
    }
    Component {
        id: remindersScreen
        ClinicRemindersView { store: shell.store; clinic: shell.clinic }
    }

    // The shown tab's page, built afresh on every tab change.
    LUMAETabHost {
        id: page
        objectName: "staffTabPage"
        anchors.fill: parent
        pages: [queuePage, customersPage, opsPage, shell.chatInboxScreen]
        currentIndex: shell.controller.selectedTab
    }

    LUMAETabBar {
        id: tabBar
        objectName: "staffTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        items: shell.controller.tabItems
        extendsIntoSafeArea: true
        onSelectedIDChanged: shell.controller.selectedTab = selectedID
        Binding {
            target: tabBar
            property: "selectedID"
            value: shell.controller.selectedTab
        }
    }
}
