import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicStaff

// The staff session's shell: four tabs (queue, customers, operations, support), each page the
// root of its own navigation stack, under the floating tab bar. A tab change cross-fades to a
// fresh page in the design system's tab host (a screen pushed in the old tab is gone); the
// shown tab's name comes out of `screenNameReported` for the report coordinator.
Item {
    id: shell
    objectName: "staffShell"

    required property AppStore store
    required property ClinicServices clinic
    // The screens the pages open; slots may be replaced by the composing layer.
    property StaffDestinations destinations: StaffDestinations {}
    property StaffShellController controller: StaffShellController {
        language: shell.store.language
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

    Component {
        id: queuePage
        StaffQueueHomeView {
            anchors.fill: parent
            destinations: shell.destinations
        }
    }
    Component {
        id: customersPage
        StaffHubView {
            anchors.fill: parent
            hub: "customers"
            destinations: shell.destinations
        }
    }
    Component {
        id: opsPage
        StaffHubView {
            anchors.fill: parent
            hub: "ops"
            destinations: shell.destinations
        }
    }

    // The shown tab's page, built afresh on every tab change with the shell's store and clinic.
    LUMAETabHost {
        id: page
        objectName: "staffTabPage"
        anchors.fill: parent
        pages: [queuePage, customersPage, opsPage, shell.destinations.supportInbox]
        pageProperties: ({ store: shell.store, clinic: shell.clinic })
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
