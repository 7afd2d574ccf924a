import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// The clinic sheets as the root composes them into the home shell: the role switcher's manager
// card closes the sheet and the staff shell takes the customer tabs' place; the sign-in sheet
// closes with its close button.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    TestCase {
        name: "ClinicSheetsInRoot"
        when: windowShown

        function makeHome() {
            const root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeController({}) })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped)
            return { root: root, home: home }
        }

        function test_managerCardClosesTheSheetAndShowsTheStaffShell() {
            const app = makeHome()
            app.home.navigator.showRoleSwitcher = true
            const sheet = findChild(app.home, "roleSwitcherSheet")
            tryVerify(() => sheet.shownItem !== null)
            tryVerify(() => findChild(sheet.shownItem, "roleOption-manager") !== null)
            const card = findChild(sheet.shownItem, "roleOption-manager")
            tryVerify(() => card.visible && card.width > 0)
            wait(500) // the sheet has risen into place
            frames.waitFor(card)
            mouseClick(card)
            tryVerify(() => !app.home.navigator.showRoleSwitcher)
            tryVerify(() => findChild(app.root, "staffShell") !== null)
            compare(app.home.clinic.session.role, "manager")
        }

        function test_signInSheetClosesWithItsCloseButton() {
            const app = makeHome()
            app.home.navigator.showSignInSheet = true
            const sheet = findChild(app.home, "clinicSignInSheet")
            tryVerify(() => sheet.shownItem !== null)
            const close = findChild(sheet.shownItem, "clinicSignInCloseButton")
            verify(close)
            tryVerify(() => close.visible && close.width > 0)
            wait(500)
            frames.waitFor(close)
            mouseClick(close)
            tryVerify(() => !app.home.navigator.showSignInSheet)
        }
    }
}
