import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicStaff

// The staff session's shell: four tabs (queue, customers, operations, support), each page the
// root of its own navigation stack, under the floating tab bar. A tab change cross-fades to a
// fresh page in the design system's tab host (a screen pushed in the old tab is gone); the shown
// tab is the navigator's, which names it for the report coordinator. The pages ask the navigator
// for the screens they open; the shell takes them from the clinic screen table (handed down by
// the layer above, which builds them with the same store and clinic) and pushes them on the shown
// page's stack. The support tab is the table's chat inbox.
Item {
    id: shell
    objectName: "staffShell"

    required property AppStore store
    required property ClinicServices clinic
    required property Navigator navigator
    required property ClinicScreenTable clinicScreens
    property StaffShellController controller: StaffShellController {
        context: shell.store.context
    }

    implicitWidth: 390
    implicitHeight: 844

    Connections {
        target: shell.navigator
        function onOpened(destination: int) {
            const shown = shell.shownPage
            if (shown)
                shown.push(shell.clinicScreens.screen(destination))
        }
    }
    readonly property StaffTabPage shownPage: page.current as StaffTabPage

    // --- Tab pages, built with nothing but what they bind here.
    Component {
        id: queuePage
        StaffQueueHomeView {
            store: shell.store
            clinic: shell.clinic
            navigator: shell.navigator
        }
    }
    Component {
        id: customersPage
        StaffHubView {
            store: shell.store
            clinic: shell.clinic
            navigator: shell.navigator
            hub: "customers"
        }
    }
    Component {
        id: opsPage
        StaffHubView {
            store: shell.store
            clinic: shell.clinic
            navigator: shell.navigator
            hub: "ops"
        }
    }

    // The shown tab's page, built afresh on every tab change.
    LUMAETabHost {
        id: page
        objectName: "staffTabPage"
        anchors.fill: parent
        pages: [queuePage, customersPage, opsPage, shell.clinicScreens.chatInbox]
        currentIndex: shell.navigator.staffTab
    }

    LUMAETabBar {
        id: tabBar
        objectName: "staffTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        items: shell.controller.tabItems
        extendsIntoSafeArea: true
        onSelectedIDChanged: shell.navigator.staffTab = selectedID
        Binding {
            target: tabBar
            property: "selectedID"
            value: shell.navigator.staffTab
        }
    }
}
