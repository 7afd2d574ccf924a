import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// The keyboard alone through the root as the app's window holds it: Tab and Shift+Tab walk
// Today, its clinic section, booking and the overlays in reading order, each stop scrolled
// whole into view; Escape closes what is on top and the keyboard goes back to what opened it;
// Tab leaves a multi-line field; the grids' arrows move the day.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    TestCase {
        id: test
        name: "KeyboardWalk"
        when: windowShown

        function focused() { return scene.Window.activeFocusItem }

        function makeHome() {
            const root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeController({}) })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped)
            tryVerify(() => findChild(root, "todayClinicCarousel") !== null)
            const today = findChild(root, "todayView")
            // The entrances have run.
            wait(700)
            return { root: root, home: home, today: today }
        }

        function isInside(item, ancestor) {
            for (let at = item; at; at = at.parent) {
                if (at === ancestor)
                    return true
            }
            return false
        }
        function nameOf(item) {
            return item ? item.objectName || ("<" + item + ">") : "<none>"
        }

        // The item shows whole: inside every clipping ancestor and the window, and above the
        // dock on a tab's page (`bottomInset` of `page`).
        function verifyShown(item, page, bottomInset) {
            const r = item.mapToItem(null, 0, 0, item.width, item.height)
            verify(r.y >= -1 && r.y + r.height <= scene.height + 1, nameOf(item) + " inside the window: " + r.y)
            for (let at = item.parent; at; at = at.parent) {
                if (!at.clip)
                    continue
                const c = item.mapToItem(at, 0, 0, item.width, item.height)
                verify(c.x >= -1 && c.x + c.width <= at.width + 1 && c.y >= -1 && c.y + c.height <= at.height + 1,
                       nameOf(item) + " inside " + nameOf(at) + ": " + c.x + "," + c.y)
            }
            if (page) {
                const p = item.mapToItem(page, 0, 0, item.width, item.height)
                verify(p.y >= -1 && p.y + p.height <= page.height - bottomInset + 1,
                       nameOf(item) + " above the dock: " + p.y + "+" + p.height)
            }
        }

        // Presses `key` until the focus comes back to where it started, or `until` says stop;
        // answers the items in the order the focus met them.
        function walk(key, modifiers, until, onEach) {
            const met = []
            for (let i = 0; i < 120; ++i) {
                keyClick(key, modifiers)
                const item = focused()
                if (onEach && item)
                    onEach(item)
                if (!item || met.indexOf(item) >= 0 || (until && until(item)))
                    return met.concat(item && until && until(item) ? [item] : [])
                met.push(item)
            }
            fail("the walk never came round")
        }
        function names(items) { return items.map(nameOf) }

        function test_tabWalksTodayAndItsClinicSectionInReadingOrder() {
            const app = makeHome()
            const scroll = findChild(app.today, "todayScroll")
            const controller = app.today.controller
            app.today.forceActiveFocus()

            const forward = walk(Qt.Key_Tab, Qt.NoModifier, item => item.objectName === "lumaeTab-0")
            const forwardNames = names(forward)
            const dockAt = forwardNames.indexOf("lumaeTab-0")
            verify(dockAt > 0, forwardNames.join(" "))
            const page = forward.slice(0, dockAt)
            const pageNames = forwardNames.slice(0, dockAt)

            // The shown week's days that may be picked, and no other week's.
            const days = page.filter(item => item.objectName.startsWith("todayWeekDay-"))
            verify(days.length >= 1, pageNames.join(" "))
            const strip = findChild(app.today, "todayWeekStripPager")
            for (const day of days) {
                const x = day.mapToItem(strip, 0, 0).x
                verify(x >= 0 && x + day.width <= strip.width, day.objectName + " is on the shown week")
            }
            // Today is the last day that may be picked (days after it may not).
            verify(days[days.length - 1].objectName.endsWith(controller.todayKey || ""), days[days.length - 1].objectName)

            // Reading order: the week, the ring, the check-in card, the log button, the clinic
            // section's header, account, cards and tiles.
            const order = ["logPeriod", "todayEditLog", "quickLog", "debugRoleSwitcherButton", "clinicSignInEntry",
                           "servicePackages", "symptomQuiz"]
            let last = pageNames.indexOf(days[days.length - 1].objectName)
            for (const name of order) {
                const at = pageNames.indexOf(name)
                verify(at > last, name + " after the stop before it in: " + pageNames.join(" "))
                last = at
            }
            const chips = page.filter(item => isInside(item, findChild(app.today, "todayQuickChips")))
            compare(chips.length, 4)
            const carousel = findChild(app.today, "todayClinicCarousel")
            const tiles = page.filter(item => isInside(item, carousel))
            compare(tiles.length, 9)
            verify(pageNames.indexOf(tiles[0].objectName) > last)
            compare(pageNames.length, days.length + order.length + chips.length + tiles.length)

            // Every stop was scrolled whole into view when the focus came, above the dock.
            app.today.forceActiveFocus()
            for (let i = 0; i < page.length; ++i) {
                keyClick(Qt.Key_Tab)
                compare(focused(), page[i])
                verifyShown(page[i], scroll, 184)
                verify(findChild(page[i], "focusRing") === null || findChild(page[i], "focusRing").visible
                       || page[i].objectName.startsWith("todayWeekDay-") || page[i].objectName === "quickLog"
                       || chips.indexOf(page[i]) >= 0, nameOf(page[i]) + " shows its ring")
            }

            // Shift+Tab walks the same stops back, each shown again.
            for (let i = page.length - 2; i >= 0; --i) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                compare(focused(), page[i], "back to " + nameOf(page[i]))
                verifyShown(page[i], scroll, 184)
            }
        }

        function test_theDailyLogSheetIsWalkedAndClosedByTheKeyboard() {
            const app = makeHome()
            const opener = findChild(app.today, "quickLog")
            app.today.forceActiveFocus()
            walk(Qt.Key_Tab, Qt.NoModifier, item => item === opener)
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.root, "dailyLogView") !== null)
            const sheet = findChild(app.root, "dailyLogView")
            tryVerify(() => isInside(focused(), sheet), 2000, "the sheet has the keyboard: " + nameOf(focused()))
            wait(400) // the sheet has risen into place

            // Every stop lies in the sheet and shows whole; the note is one stop and Tab leaves it.
            const stops = walk(Qt.Key_Tab, Qt.NoModifier, null, stop => verifyShown(stop, null, 0))
            const stopNames = names(stops)
            verify(stops.length > 8, stopNames.join(" "))
            for (const stop of stops)
                verify(isInside(stop, sheet), nameOf(stop) + " is in the sheet")
            verify(stopNames.indexOf("saveDailyLog") >= 0, stopNames.join(" "))
            // Shift+Tab meets the same stops the other way round.
            const back = walk(Qt.Key_Tab, Qt.ShiftModifier)
            compare(names(back.reverse()).join(" "), stopNames.join(" "))

            // Escape closes it; the button that opened it has the keyboard again.
            keyClick(Qt.Key_Escape)
            tryCompare(app.root.controller.navigator, "showLog", false)
            tryVerify(() => findChild(app.root, "dailyLogView") === null, 3000)
            compare(focused(), opener)
        }

        function test_returnSavesTheDailyLogAfterAChipIsClicked() {
            const app = makeHome()
            app.root.controller.navigator.showLog = true
            tryVerify(() => findChild(app.root, "dailyLogView") !== null)
            const sheet = findChild(app.root, "dailyLogView")
            wait(400)
            const chip = stopsOf(sheet).find(item => nameOf(item).startsWith("tag-"))
            verify(chip)
            sheet.forceActiveFocus()
            mouseClick(chip)
            verify(sheet.controller.hasChanges)
            keyClick(Qt.Key_Return)
            tryCompare(app.root.controller.navigator, "showLog", false)
            verify(!sheet || !sheet.controller || !sheet.controller.hasChanges)
        }
        function stopsOf(container) {
            container.forceActiveFocus()
            return walk(Qt.Key_Tab, Qt.NoModifier).filter(item => isInside(item, container))
        }

        // The onboarding's date picker: the chosen day has the keyboard, the arrows move it and
        // Return picks; the date has the keyboard back, so Return goes on to Continue. After a
        // pick with the mouse Return does the same.
        function test_theOnboardingDatePickerByKeyboardAndByMouse_data() {
            return [{ tag: "keyboard", mouse: false }, { tag: "mouse", mouse: true }]
        }
        function test_theOnboardingDatePickerByKeyboardAndByMouse(data) {
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeController({ onboarded: false }) })
            tryVerify(() => findChild(root, "onboardingView") !== null)
            const view = findChild(root, "onboardingView")
            const controller = view.controller
            controller.eligible = true
            controller.accepted = true
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Return)
            tryCompare(controller, "step", 2)
            controller.remembers = true
            tryVerify(() => findChild(view, "lastPeriodDate") !== null && findChild(view, "lastPeriodDate").visible)
            const date = findChild(view, "lastPeriodDate")
            const before = controller.lastPeriodDay
            if (data.mouse) {
                mouseClick(date)
            } else {
                walk(Qt.Key_Tab, Qt.NoModifier, item => item === date)
                keyClick(Qt.Key_Space)
            }
            tryVerify(() => findChild(root, "lastPeriodPicker-popup") !== null && findChild(root, "lastPeriodPicker-popup").opened)
            tryCompare(focused(), "objectName", "pickerDay-" + before)
            keyClick(Qt.Key_Left)
            const earlier = nameOf(focused()).slice("pickerDay-".length)
            verify(earlier < before, earlier)
            verify(focused().Accessible.name.length > 0, "the new day is said")
            if (data.mouse)
                mouseClick(focused())
            else
                keyClick(Qt.Key_Return)
            tryCompare(controller, "lastPeriodDay", earlier)
            tryVerify(() => !findChild(root, "lastPeriodPicker-popup").visible)
            compare(focused(), date)
            keyClick(Qt.Key_Return)
            tryCompare(controller, "step", 3)
        }

        // A screen that comes while an overlay had the keyboard last still gets it: the lock
        // screen after the window was hidden with the quiz open.
        function test_theLockScreensPinFieldHasTheKeyboardAfterTheWindowComesBack() {
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeController({ pin: "246810" }) })
            tryVerify(() => findChild(root, "lockView") !== null)
            tryVerify(() => findChild(root, "unlockPIN").activeFocus)
            for (const digit of "246810")
                keyClick(Qt.Key_0 + Number(digit))
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(root, "homeView") !== null)
            // The home screen has the keyboard: Tab reaches its first control.
            keyClick(Qt.Key_Tab)
            verify(isInside(focused(), findChild(root, "homeView")), nameOf(focused()))
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped)
            findChild(root, "todayView").controller.openSymptomQuiz()
            tryVerify(() => findChild(root, "symptomQuizView") !== null)
            tryVerify(() => isInside(focused(), findChild(root, "symptomQuizView")))
            fixture.setPhase(root.controller, "background")
            tryVerify(() => findChild(root, "lockView") !== null)
            fixture.setPhase(root.controller, "active")
            tryVerify(() => findChild(root, "unlockPIN") !== null && findChild(root, "unlockPIN").activeFocus, 3000,
                      "the PIN field has the keyboard: " + nameOf(focused()))
        }

        // After "Try again" on the keyring page the lock screen's PIN field has the keyboard.
        function test_thePinFieldHasTheKeyboardAfterTryAgain() {
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeController({ pin: "246810", ready: false }) })
            tryVerify(() => findChild(root, "unavailableView") !== null)
            const retry = findChild(root, "unavailableRetryButton")
            tryVerify(() => retry.visible)
            fixture.setKeyringAnswers(root.controller, true)
            findChild(root, "unavailableView").forceActiveFocus()
            walk(Qt.Key_Tab, Qt.NoModifier, item => item === retry)
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(root, "lockView") !== null, 3000)
            tryVerify(() => findChild(root, "unlockPIN").activeFocus, 3000, "the PIN field has the keyboard: " + nameOf(focused()))
        }

        function test_enterOnAClinicCardOpensItsScreenAndGoingBackReturnsTheKeyboard() {
            const app = makeHome()
            const card = findChild(app.today, "servicePackages")
            app.today.forceActiveFocus()
            walk(Qt.Key_Tab, Qt.NoModifier, item => item === card)
            compare(focused(), card)
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.today, "servicePackagesScreen") !== null)
            tryVerify(() => !findChild(app.today, "todayStack").busy)
            // The new screen has the keyboard: Tab reaches its Back first.
            keyClick(Qt.Key_Tab)
            compare(nameOf(focused()), "servicePackagesBack")
            // A package card opens the detail with the keyboard; Escape closes it and the card
            // has the keyboard again.
            const detailCard = walk(Qt.Key_Tab, Qt.NoModifier,
                                    item => nameOf(item.parent && item.parent.parent).startsWith("servicePackage-")).pop()
            verify(detailCard, "a package card is a stop")
            const opener = focused()
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.today, "servicePackageDetail") !== null)
            const detail = findChild(app.today, "servicePackageDetail")
            tryVerify(() => isInside(focused(), detail), 2000, "the detail has the keyboard")
            keyClick(Qt.Key_Tab)
            compare(nameOf(focused()), "packageDetailDone")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app.today, "servicePackageDetail") === null, 3000)
            compare(focused(), opener)
            // Back, by the keyboard, to Today: the card that opened the screen has it again.
            app.today.forceActiveFocus()
            walk(Qt.Key_Tab, Qt.NoModifier, item => item.objectName === "servicePackagesBack")
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.today, "servicePackagesScreen") === null, 3000)
            compare(focused(), card)
        }

        function test_theQuizTakesTheKeyboardEnterGoesOnAndEscapeCloses() {
            const app = makeHome()
            const card = findChild(app.today, "symptomQuiz")
            app.today.forceActiveFocus()
            walk(Qt.Key_Tab, Qt.NoModifier, item => item === card)
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.root, "symptomQuizView") !== null)
            const quiz = findChild(app.root, "symptomQuizView")
            tryVerify(() => isInside(focused(), quiz), 2000, "the quiz has the keyboard")
            const step = quiz.controller.step
            // An answer clicked with the mouse, then Return: Continue.
            const option = walk(Qt.Key_Tab, Qt.NoModifier, item => item.Accessible.role === Accessible.RadioButton
                                || item.Accessible.role === Accessible.CheckBox).pop()
            verify(option)
            mouseClick(option)
            tryVerify(() => quiz.controller.continueEnabled)
            keyClick(Qt.Key_Return)
            tryCompare(quiz.controller, "step", step + 1)
            // Tab never leaves the quiz for Today behind it.
            const stops = walk(Qt.Key_Tab, Qt.NoModifier)
            verify(stops.length > 2)
            for (const stop of stops)
                verify(isInside(stop, quiz), nameOf(stop) + " is in the quiz")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app.root, "symptomQuizView") === null, 3000)
            compare(focused(), card)
        }

        function test_bookingIsWalkedByTheKeyboard() {
            const app = makeHome()
            app.home.clinic.startSwitchRole("customer")
            tryVerify(() => app.home.clinic.session !== undefined && app.home.clinic.session !== null, 5000)
            const carousel = findChild(app.today, "todayClinicCarousel")
            app.today.forceActiveFocus()
            const stops = walk(Qt.Key_Tab, Qt.NoModifier, item => isInside(item, carousel))
            let at = stops.pop()
            // The booking tile: walk the tiles until booking.
            for (let i = 0; i < 9 && at.objectName !== "clinicEntry-booking"; ++i) {
                keyClick(Qt.Key_Tab)
                at = focused()
            }
            compare(nameOf(at), "clinicEntry-booking")
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.today, "clinicBookingScreen") !== null)
            tryVerify(() => !findChild(app.today, "todayStack").busy)
            const page = findChild(app.today, "clinicBookingScreen")
            const screen = page.parent
            const controller = screen.controller
            tryVerify(() => controller.packages.rowCount() > 0)
            tryVerify(() => controller.examSlots.rowCount() > 0, 5000)

            // Forward from the screen: back, the packages, the month steps and one day of the
            // grid, the slots, the notes, then (once a slot is chosen) Book.
            const forward = walk(Qt.Key_Tab, Qt.NoModifier, item => item.objectName === "lumaeTab-0",
                                 stop => verifyShown(stop, isInside(stop, page) ? page : null, 124))
            const forwardNames = names(forward)
            compare(forwardNames[0], "clinicBackButton")
            const packageStops = forwardNames.filter(name => name.startsWith("bookingPackage-"))
            compare(packageStops.length, controller.packages.rowCount())
            compare(forwardNames.indexOf(packageStops[0]), 1)
            const days = forwardNames.filter(name => /^bookingDay-\d{4}-\d\d-\d\d$/.test(name))
            compare(days.length, 1)
            const notes = forward.findIndex(item => isInside(item, findChild(page, "bookingNotesField")))
            verify(notes > forwardNames.indexOf(days[0]), forwardNames.join(" "))
            verify(forwardNames.slice(forwardNames.indexOf(days[0]), notes).length > 1, "the slots come before the notes")

            // A slot by Space, then Tab from the notes reaches Book.
            const notesField = findChild(page, "bookingNotesField")
            screen.forceActiveFocus()
            walk(Qt.Key_Tab, Qt.NoModifier, item => isInside(item, notesField))
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            const slot = focused()
            keyClick(Qt.Key_Space)
            tryVerify(() => controller.submitEnabled)
            keyClick(Qt.Key_Tab)
            verify(isInside(focused(), notesField))
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Tab)
            compare(nameOf(focused()), "bookingSubmitButton")
            compare(notesField.text, "a", "Tab typed no tab character")
            verifyShown(focused(), page, 124)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(isInside(focused(), notesField), "Shift+Tab goes back into the notes")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focused(), slot)
        }

        function test_theBookingGridsArrowsMoveTheKeyboardDay() {
            const app = makeHome()
            app.home.clinic.startSwitchRole("customer")
            tryVerify(() => app.home.clinic.session !== undefined && app.home.clinic.session !== null, 5000)
            app.today.controller.openClinicDestination("booking")
            tryVerify(() => findChild(app.today, "clinicBookingScreen") !== null)
            const page = findChild(app.today, "clinicBookingScreen")
            const controller = page.parent.controller
            page.parent.forceActiveFocus()
            const day = walk(Qt.Key_Tab, Qt.NoModifier, item => /^bookingDay-\d{4}-\d\d-\d\d$/.test(item.objectName)).pop()
            compare(day.objectName, "bookingDay-" + controller.dayKey)
            const start = controller.dayKey
            keyClick(Qt.Key_Right)
            verify(focused() !== day)
            verify(/^bookingDay-\d{4}-\d\d-\d\d$/.test(nameOf(focused())))
            verify(focused().Accessible.name.length > 0)
            // Down a week, then Page Down: the next month shows, the keyboard on its day.
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_PageDown)
            tryVerify(() => /^bookingDay-\d{4}-\d\d-\d\d$/.test(nameOf(focused())))
            const moved = nameOf(focused()).slice("bookingDay-".length)
            verify(moved > start)
            // Nothing picked yet: Space picks the focused day.
            compare(controller.dayKey, start)
            keyClick(Qt.Key_Space)
            tryCompare(controller, "dayKey", moved)
        }
    }
}
