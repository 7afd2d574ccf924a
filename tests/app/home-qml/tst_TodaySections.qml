import QtQuick
import QtTest
import Vessora.Core
import Vessora.Clinic
import Vessora.Tracking
import Vessora.App

// The check-in card and the clinic section of Today inside the home shell, on a tall window so
// that the whole column is on screen.
Item {
    id: scene
    width: 390
    height: 1800

    Component {
        id: homeComponent
        HomeView { anchors.fill: parent }
    }

    TestCase {
        name: "TodaySections"
        when: windowShown
        property var home: null

        function makeToday(options) {
            const store = fixture.makeStore(options || {})
            home = createTemporaryObject(homeComponent, scene, { store: store, clinic: fixture.clinicOf(store), navigator: fixture.navigatorOf(store) })
            verify(home)
            tryCompare(home.controller, "bootstrapped", true)
            const today = findChild(home, "customerShell").current
            frames.waitFor(today)
            return today
        }
        function showTile(today, raw) {
            const carousel = findChild(today, "todayClinicCarousel")
            const tile = findChild(today, "clinicEntry-" + raw)
            carousel.contentX = Math.min(tile.x, carousel.contentWidth - carousel.width)
            frames.waitFor(today)
            return tile
        }

        function test_theClinicNoticeNamesADamagedStoreFileAndWhereItWasKept() {
            const today = makeToday({ clinicFile: "{\"schemaVersion\": 1, \"orders\": [" })
            const notice = findChild(today, "clinicStoreNotice")
            tryCompare(notice, "visible", true)
            const text = findChild(today, "clinicStoreNoticeText").text
            verify(text.indexOf("/memory/Vessora-ClinicMock/clinic-mock.json.unreadable-") >= 0, text)
            compare(notice.Accessible.name, text)

            const readable = makeToday({})
            compare(findChild(readable, "clinicStoreNotice").visible, false)
        }

        function test_aChipSavesItsTagAndTheSummaryFollows() {
            const today = makeToday({})
            const chip = findChild(today, "quickCheckIn-Calm")
            verify(!chip.isSelected)
            verify(!findChild(today, "todayDaySummary").visible)
            mouseClick(chip)
            tryCompare(findChild(today, "quickCheckIn-Calm"), "isSelected", true)
            // Written on the store's save thread.
            tryVerify(() => fixture.journalJson().indexOf('"2026-03-11":{"flow":"None","note":"","tags":["Calm"]}') >= 0,
                      5000, fixture.journalJson())
            tryCompare(findChild(today, "todayDaySummary"), "visible", true)
            compare(findChild(today, "todaySummaryLine").text, Localization.tag("Calm", AppLanguage.Vi))

            mouseClick(findChild(today, "quickCheckIn-Calm"))
            tryCompare(findChild(today, "quickCheckIn-Calm"), "isSelected", false)
            tryVerify(() => fixture.journalJson().indexOf('"2026-03-11"') < 0)
        }

        function test_aFailedSaveLeavesTheChipAndShowsTheError() {
            const today = makeToday({ failWrites: true })
            mouseClick(findChild(today, "quickCheckIn-Fatigue"))
            // The chip shows at once and goes back when the write fails.
            tryCompare(today.store, "errorMessageKey", "error.vault_save")
            compare(findChild(today, "quickCheckIn-Fatigue").isSelected, false)
            compare(today.store.errorMessage, Localization.text("error.vault_save", AppLanguage.Vi))
        }

        function test_withoutASessionTheTilesAreLockedAndOpenTheSignInSheet() {
            const today = makeToday({})
            const entries = today.controller.clinicEntries
            compare(entries.count, 9)
            for (let i = 0; i < entries.count; ++i) {
                const tile = findChild(today, "clinicEntry-" + entries.row(i).raw)
                verify(tile, entries.row(i).raw)
                verify(findChild(tile, "clinicEntryLock").visible)
            }
            const requests = createTemporaryObject(spyComponent, scene, { target: home.navigator, signalName: "opened" })
            mouseClick(showTile(today, "chat"))
            compare(requests.count, 0)
            compare(findChild(today, "todayStack").depth, 1)
            const sheet = findChild(home, "clinicSignInSheet")
            tryCompare(sheet, "opened", true)
            verify(findChild(sheet.shownItem, "clinicSignInSheet"))
            compare(sheet.shownItem.clinic, home.clinic)
            sheet.close()
            tryCompare(sheet, "visible", false)
            compare(home.navigator.showSignInSheet, false)
        }

        function test_signedInAsACustomerTheTilesPushTheirScreens() {
            const today = makeToday({ session: "customer" })
            verify(home.clinic.isSignedIn)
            verify(!findChild(showTile(today, "chat"), "clinicEntryLock").visible)
            const requests = createTemporaryObject(spyComponent, scene, { target: home.navigator, signalName: "opened" })
            mouseClick(showTile(today, "chat"))
            compare(requests.count, 1)
            compare(requests.signalArguments[0][0], Navigator.Chat)
            const stack = findChild(today, "todayStack")
            tryCompare(stack, "depth", 2)
            verify(findChild(stack.currentItem, "clinicChatScreen"))
            compare(stack.currentItem.clinic, home.clinic)

            // Going back leaves the page alone on the stack; a tile pushes again.
            stack.currentItem.StackView.view.pop()
            tryCompare(stack, "depth", 1)
            tryCompare(stack, "busy", false)
            mouseClick(showTile(today, "care"))
            tryCompare(stack, "depth", 2)
            verify(findChild(stack.currentItem, "clinicCareScreen"))
            compare(requests.signalArguments[1][0], Navigator.Care)

            // And the visit history.
            stack.currentItem.StackView.view.pop()
            tryCompare(stack, "depth", 1)
            tryCompare(stack, "busy", false)
            mouseClick(showTile(today, "history"))
            tryCompare(stack, "depth", 2)
            verify(findChild(stack.currentItem, "clinicHistoryScreen"))
            compare(requests.signalArguments[2][0], Navigator.VisitHistory)
        }

        function test_theAccountEntryAndRoleSwitcherRaiseTheirSheets() {
            const today = makeToday({ session: "customer", language: "en" })
            const session = home.clinic.session
            compare(findChild(today, "clinicAccountTitle").text, session.displayName)
            compare(findChild(today, "clinicAccountSubtitle").text,
                    Localization.text("clinic.role.customer.title", AppLanguage.En) + " · " + session.phone)
            mouseClick(findChild(today, "clinicSignInEntry"))
            verify(home.navigator.showSignInSheet)
            home.navigator.showSignInSheet = false
            tryCompare(findChild(home, "clinicSignInSheet"), "visible", false)
            mouseClick(findChild(today, "debugRoleSwitcherButton"))
            verify(home.navigator.showRoleSwitcher)
            verify(!findChild(today, "returnToStaffWorkspaceButton").visible)
        }

        // The account entry's status pill looks the same wherever the page is scrolled: in the
        // smallest window the entry passes over the lily of the page's background, which must
        // not show through the pill.
        function test_theAccountPillHidesTheLilyBehindIt() {
            const today = makeToday({ session: "customer", language: "en" })
            scene.height = 600
            try {
                const page = findChild(today, "todayScroll")
                const pill = findChild(today, "clinicAccountPill")
                verify(page && pill)
                tryVerify(() => page.contentHeight > page.height + 400)
                // The clinic section has made its entrance.
                const shown = item => {
                    for (let p = item; p; p = p.parent) {
                        if (p.opacity < 1)
                            return false
                    }
                    return true
                }
                tryVerify(() => shown(pill), 5000)
                // The pill's colour at both of its rounded ends, clear of its text, with the pill
                // `at` px from the top of the window.
                const samples = at => {
                    page.contentY = pill.mapToItem(page.contentItem, 0, 0).y - at
                    verify(frames.waitFor(today))
                    wait(50)
                    const picture = grabImage(scene)
                    const y = pill.height / 2
                    return [5, 7, pill.width - 8, pill.width - 6].map(x => {
                        const point = pill.mapToItem(scene, x, y)
                        const px = Math.round(point.x)
                        const py = Math.round(point.y)
                        return [picture.red(px, py), picture.green(px, py), picture.blue(px, py)]
                    })
                }
                const clear = samples(420)
                for (let at = 20; at <= 170; at += 15) {
                    const over = samples(at)
                    for (let i = 0; i < over.length; ++i) {
                        for (let c = 0; c < 3; ++c)
                            verify(Math.abs(over[i][c] - clear[i][c]) <= 6,
                                   "the pill " + at + " px from the top shows what lies behind it: "
                                   + over[i] + " instead of " + clear[i])
                    }
                }
            } finally {
                scene.height = 1800
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
