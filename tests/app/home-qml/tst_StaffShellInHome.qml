import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// The staff shell inside the home shell: a staff session shows it; the personal tracker button
// brings the customer tabs, and the Today screen's way back to the staff workspace brings the
// shell again, starting on its queue tab.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: homeComponent
        HomeView { anchors.fill: parent }
    }

    TestCase {
        name: "StaffShellInHome"
        when: windowShown

        function staffShell(home) { return findChild(home, "staffShell") }

        function test_personalTrackerAndBackStartsOnTheQueueTab() {
            const store = fixture.makeStore({ language: "en" })
            const home = createTemporaryObject(homeComponent, scene, { store: store, clinic: fixture.clinicOf(store), navigator: fixture.navigatorOf(store) })
            verify(home)
            tryVerify(() => home.controller.bootstrapped)
            home.clinic.startSwitchRole("manager")
            tryVerify(() => staffShell(home) !== null)
            let shell = staffShell(home)
            home.navigator.staffTab = 2
            compare(home.navigator.screenName, "StaffOps")
            home.navigator.staffTab = 0
            wait(30)
            mouseClick(findChild(shell, "switchToPersonalTrackerButton"))
            tryVerify(() => staffShell(home) === null)
            verify(!home.clinic.showsStaffShell)

            let back = null
            tryVerify(() => (back = findChild(home, "returnToStaffWorkspaceButton")) !== null)
            // Bring the button into view inside Today's scroll, then tap it.
            for (let p = back.parent; p; p = p.parent) {
                if (p.contentY !== undefined && p.contentHeight !== undefined) {
                    p.contentY = Math.max(0, back.mapToItem(p.contentItem, 0, 0).y - 200)
                    break
                }
            }
            wait(50)
            mouseClick(back)
            tryVerify(() => staffShell(home) !== null)
            shell = staffShell(home)
            compare(home.navigator.staffTab, 0)
            compare(home.navigator.screenName, "StaffQueue")
        }
    }
}
