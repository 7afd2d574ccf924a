import QtQuick
import QtTest
import Vessora.Core
import Vessora.App

// The keyboard alone through the root as the app's window holds it: Tab and Shift+Tab walk
// Today, its clinic section, booking, the staff screens, Settings and the overlays in reading
// order, each stop scrolled whole into view; Escape closes what is on top or goes back from a
// pushed screen, and the keyboard goes back to what opened it; a control that leaves hands the
// keyboard to what takes its place; Tab leaves a multi-line field; the grids' keys move the day.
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
            settle(root)
            return { root: root, home: home, today: today }
        }

        // Waits until what is under `item` stands still (fixture.settled): the entrances have
        // run, pushes and tab fades are over, sheets have risen or gone.
        function settle(item) {
            tryVerify(() => fixture.settled(item), 15000, nameOf(item) + " still moves")
        }
        // The first item under `item` whose name starts with `prefix` (null when none).
        function firstNamed(item, prefix) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName.startsWith(prefix))
                    return child
                const inner = firstNamed(child, prefix)
                if (inner)
                    return inner
            }
            return null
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
            tryVerify(() => isInside(focused(), sheet), 15000, "the sheet has the keyboard: " + nameOf(focused()))
            settle(app.root) // the sheet has risen into place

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
            tryVerify(() => findChild(app.root, "dailyLogView") === null, 15000)
            compare(focused(), opener)
        }

        function test_returnSavesTheDailyLogAfterAChipIsClicked() {
            const app = makeHome()
            app.root.controller.navigator.showLog = true
            tryVerify(() => findChild(app.root, "dailyLogView") !== null)
            const sheet = findChild(app.root, "dailyLogView")
            settle(app.root)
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
        // Return picks; the date has the keyboard back, and Return on it opens the picker again.
        // After a pick with the mouse Return does the same.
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
            tryVerify(() => findChild(root, "lastPeriodPicker-popup").opened)
            compare(controller.step, 2)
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
            // A PIN is checked by a deliberately slow key derivation: seconds on a loaded machine.
            tryVerify(() => findChild(root, "homeView") !== null, 60000)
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
            tryVerify(() => findChild(root, "unlockPIN") !== null && findChild(root, "unlockPIN").activeFocus, 15000,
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
            tryVerify(() => findChild(root, "lockView") !== null, 15000)
            tryVerify(() => findChild(root, "unlockPIN").activeFocus, 15000, "the PIN field has the keyboard: " + nameOf(focused()))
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
            tryVerify(() => isInside(focused(), detail), 15000, "the detail has the keyboard")
            keyClick(Qt.Key_Tab)
            compare(nameOf(focused()), "packageDetailDone")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app.today, "servicePackageDetail") === null, 15000)
            compare(focused(), opener)
            // Back, by the keyboard, to Today: the card that opened the screen has it again.
            app.today.forceActiveFocus()
            walk(Qt.Key_Tab, Qt.NoModifier, item => item.objectName === "servicePackagesBack")
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.today, "servicePackagesScreen") === null, 15000)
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
            tryVerify(() => isInside(focused(), quiz), 15000, "the quiz has the keyboard")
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
            tryVerify(() => findChild(app.root, "symptomQuizView") === null, 15000)
            compare(focused(), card)
        }

        function test_bookingIsWalkedByTheKeyboard() {
            const app = makeHome()
            app.home.clinic.startSwitchRole("customer")
            tryVerify(() => app.home.clinic.session !== undefined && app.home.clinic.session !== null, 15000)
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
            tryVerify(() => controller.examSlots.rowCount() > 0, 15000)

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
            tryVerify(() => app.home.clinic.session !== undefined && app.home.clinic.session !== null, 15000)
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

        // --- Helpers of the cases below ---------------------------------------------------------
        // Walks Tab from `container` and answers the stop named `name` (failing when none is).
        function tabTo(container, name) {
            container.forceActiveFocus()
            const stop = walk(Qt.Key_Tab, Qt.NoModifier, item => nameOf(item) === name).pop()
            compare(nameOf(stop), name)
            return stop
        }
        function tryFocused(name, message) {
            tryVerify(() => nameOf(focused()) === name, 15000, (message || "the keyboard on " + name) + ", not on "
                      + nameOf(focused()))
        }
        // The focus is on an item that shows and takes input.
        function verifyFocusUsable() {
            const item = focused()
            verify(item && item !== scene && item.visible && item.enabled, "focus on a usable item: " + nameOf(item))
            for (let at = item; at; at = at.parent)
                verify(at.visible, nameOf(item) + " lies in something shown")
        }
        function switchRole(app, role) {
            app.home.clinic.startSwitchRole(role)
            tryVerify(() => app.home.clinic.session !== undefined && app.home.clinic.session !== null, 15000)
            if (role !== "customer" && role !== "guest") {
                tryVerify(() => findChild(app.root, "staffShell") !== null, 15000)
                settle(app.root)
            }
        }
        function staffPage(app) {
            const host = findChild(app.root, "staffTabPage")
            tryVerify(() => host.current !== null)
            return host.current
        }

        // The role switcher's cards are Tab stops read as radio buttons, the session's role
        // checked; Space or Return on one switches to that role.
        function test_theRoleSwitcherCardsAreRadioStopsChosenByTheKeyboard_data() {
            return [{ tag: "space", key: Qt.Key_Space }, { tag: "return", key: Qt.Key_Return }]
        }
        function test_theRoleSwitcherCardsAreRadioStopsChosenByTheKeyboard(data) {
            const app = makeHome()
            switchRole(app, "customer")
            const opener = tabTo(app.today, "debugRoleSwitcherButton")
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.root, "debugRoleSwitcherSheet") !== null)
            const sheet = findChild(app.root, "debugRoleSwitcherSheet").parent
            tryVerify(() => isInside(focused(), sheet), 15000)
            settle(app.root)
            const stops = walk(Qt.Key_Tab, Qt.NoModifier, null, stop => verifyShown(stop, null, 0))
            const cards = stops.filter(item => nameOf(item).startsWith("roleOption-"))
            compare(names(cards).join(" "), "roleOption-guest roleOption-customer roleOption-staff_reception "
                    + "roleOption-staff_clinical roleOption-manager")
            for (const card of cards) {
                compare(card.Accessible.role, Accessible.RadioButton, nameOf(card))
                compare(card.Accessible.checked, nameOf(card) === "roleOption-customer", nameOf(card))
            }
            // The manager's card, by the keyboard: the staff shell takes over.
            sheet.forceActiveFocus()
            walk(Qt.Key_Tab, Qt.NoModifier, item => nameOf(item) === "roleOption-manager")
            verify(findChild(focused(), "focusRing").visible, "the card shows its ring")
            keyClick(data.key)
            tryCompare(app.root.controller.navigator, "showsStaffShell", true, 15000)
            tryCompare(app.root.controller.navigator, "showRoleSwitcher", false)
        }

        // The staff queue home: the two entries and the confirm buttons are stops; Return on an
        // entry opens its screen, with its back button, and Escape comes back to the entry.
        function test_theStaffQueueHomesEntriesAndConfirmsAreReached() {
            const app = makeHome()
            switchRole(app, "manager")
            const page = staffPage(app)
            page.forceActiveFocus()
            const stops = walk(Qt.Key_Tab, Qt.NoModifier, null,
                               stop => verifyShown(stop, isInside(stop, page) ? findChild(page, "staffHomeScreen") : null, 124))
            const stopNames = names(stops)
            verify(stopNames.indexOf("staffOpenAppointments") >= 0, stopNames.join(" "))
            verify(stopNames.indexOf("staffOpenExamCalendar") > stopNames.indexOf("staffOpenAppointments"), stopNames.join(" "))
            const confirms = stopNames.filter(name => name.startsWith("staffConfirmAppt-"))
            verify(confirms.length >= 1, stopNames.join(" "))
            compare(confirms.length, page.controller.queue.rowCount() > 0
                    ? stops.filter(item => nameOf(item).startsWith("staffConfirmAppt-")).length : 0)
            const entry = tabTo(page, "staffOpenAppointments")
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(page, "clinicAppointmentsScreen") !== null, 15000)
            settle(app.root)
            const back = findChild(page, "clinicBackButton")
            verify(back && back.visible, "the pushed screen has its back button")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(page, "clinicAppointmentsScreen") === null, 15000)
            compare(focused(), entry)
        }

        // Every screen a staff hub pushes has its back button; the back button, and Escape, go
        // back, and the row that opened the screen has the keyboard again, also after a click.
        function test_everyPushedStaffScreenGoesBackToItsRow_data() {
            return [
                { tag: "pipeline, mouse", tab: 1, row: "staffOpenCustomerStatus", screen: "staffCustomerStatusScreen", mouse: true, escape: true },
                { tag: "orders, keyboard", tab: 2, row: "staffOpenOrders", screen: "clinicOrdersScreen", mouse: false, escape: false },
                { tag: "care, mouse", tab: 2, row: "staffOpenCare", screen: "clinicCareScreen", mouse: true, escape: false },
                { tag: "reminders, keyboard", tab: 2, row: "staffOpenReminders", screen: "clinicRemindersScreen", mouse: false, escape: true },
            ]
        }
        function test_everyPushedStaffScreenGoesBackToItsRow(data) {
            const app = makeHome()
            switchRole(app, "manager")
            app.root.controller.navigator.staffTab = data.tab
            tryVerify(() => findChild(staffPage(app), data.row) !== null)
            const page = staffPage(app)
            settle(app.root)
            const row = findChild(page, data.row)
            if (data.mouse) {
                mouseClick(row)
            } else {
                tabTo(page, data.row)
                keyClick(Qt.Key_Return)
            }
            tryVerify(() => findChild(page, data.screen) !== null, 15000)
            settle(app.root)
            const screen = findChild(page, data.screen)
            verify(isInside(focused(), screen.parent) || isInside(focused(), screen.parent.parent), "the screen has the keyboard")
            const back = findChild(page, "clinicBackButton")
            verify(back && back.visible, "the pushed screen has its back button")
            verifyShown(back, null, 0)
            if (data.escape) {
                keyClick(Qt.Key_Escape)
            } else {
                keyClick(Qt.Key_Tab)
                compare(focused(), back, "Tab reaches Back first")
                keyClick(Qt.Key_Return)
            }
            tryVerify(() => findChild(page, data.screen) === null, 15000)
            compare(focused(), row, "the row has the keyboard back")
            compare(findChild(row, "focusRing").visible, !data.mouse, "the ring shows when the keyboard opened it")
        }

        // Escape goes back from a screen pushed on Today; the tile that opened it, clicked or
        // pressed, has the keyboard again, and Escape on Today itself changes nothing.
        function test_escapeGoesBackFromTodaysPushedScreens_data() {
            return [{ tag: "booking, mouse", tile: "clinicEntry-booking", screen: "clinicBookingScreen", mouse: true },
                    { tag: "chat, keyboard", tile: "clinicEntry-chat", screen: "chatMessageField", mouse: false }]
        }
        function test_escapeGoesBackFromTodaysPushedScreens(data) {
            const app = makeHome()
            switchRole(app, "customer")
            const tile = findChild(app.today, data.tile)
            verify(tile, data.tile)
            if (data.mouse) {
                findChild(app.today, "todayScroll").contentY = tile.mapToItem(findChild(app.today, "todayScroll").contentItem, 0, 0).y - 200
                verify(frames.waitFor(tile, 15000), "the scrolled page was drawn")
                mouseClick(tile)
            } else {
                tabTo(app.today, data.tile)
                keyClick(Qt.Key_Return)
            }
            tryVerify(() => findChild(app.today, data.screen) !== null, 15000)
            tryVerify(() => !findChild(app.today, "todayStack").busy)
            compare(findChild(app.today, "todayStack").depth, 2)
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app.today, data.screen) === null, 15000)
            compare(findChild(app.today, "todayStack").depth, 1)
            compare(focused(), tile)
            keyClick(Qt.Key_Escape)
            compare(findChild(app.today, "todayStack").depth, 1)
            compare(focused(), tile)
        }

        // The quiz by the keyboard alone: the first question has the keyboard (Return does not
        // close the quiz); each new question and the result take it; the result's stops are all
        // reached and shown, and the wheel scrolls it.
        function test_theQuizAndItsResultByTheKeyboard() {
            const app = makeHome()
            const card = tabTo(app.today, "symptomQuiz")
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.root, "symptomQuizView") !== null)
            const quiz = findChild(app.root, "symptomQuizView")
            tryVerify(() => isInside(focused(), quiz), 15000)
            settle(app.root)
            verify(nameOf(focused()) !== "quizCloseButton", "the question has the keyboard, not Close")
            // Each question: the first answer has the keyboard, Space picks it (where nothing is
            // picked yet), Return goes on; Return never closes the quiz.
            for (let step = 0; step < quiz.controller.totalSteps - 1; ++step) {
                compare(quiz.controller.step, step)
                verify(focused().Accessible.role === Accessible.RadioButton || focused().Accessible.role === Accessible.CheckBox,
                       "an answer has the keyboard on step " + step + ": " + nameOf(focused()))
                verify(isInside(focused(), quiz))
                if (!quiz.controller.continueEnabled)
                    keyClick(Qt.Key_Space)
                tryVerify(() => quiz.controller.continueEnabled)
                keyClick(Qt.Key_Return)
                verify(app.root.controller.navigator.showSymptomQuiz, "Return keeps the quiz")
                tryCompare(quiz.controller, "step", step + 1)
                tryVerify(() => focused() && focused().visible && isInside(focused(), quiz)
                          && nameOf(focused()) !== "quizCloseButton", 15000, "step " + (step + 1) + ": " + nameOf(focused()))
            }
            // The last question: Submit ("See the result") by the keyboard; it leaves, and the
            // result has the keyboard.
            const submit = walk(Qt.Key_Tab, Qt.NoModifier, item => nameOf(item) === "quizSubmitButton").pop()
            compare(nameOf(submit), "quizSubmitButton")
            keyClick(Qt.Key_Space)
            tryVerify(() => quiz.controller.showingResult)
            const result = findChild(quiz, "symptomQuizResult")
            tryVerify(() => isInside(focused(), result), 15000, "the result has the keyboard: " + nameOf(focused()))
            verifyFocusUsable()
            // Every stop of the result is reached and shown whole: the related packages, Done,
            // Retake and Clear.
            const stops = walk(Qt.Key_Tab, Qt.NoModifier, null, stop => verifyShown(stop, null, 0))
            const stopNames = names(stops)
            for (const name of ["quizDoneButton", "quizRetakeButton", "quizClearButton"])
                verify(stopNames.indexOf(name) >= 0, name + " in " + stopNames.join(" "))
            const related = quiz.controller.result.relatedPackages
            for (let i = 0; i < related.count; ++i)
                verify(stops.some(item => isInside(item, findChild(result, "quizRelatedPackages"))), "a related package is a stop")
            // The wheel scrolls the result.
            result.contentY = 0
            mouseWheel(result, result.width / 2, result.height / 2, 0, -360)
            tryVerify(() => result.contentY > 0, 15000, "the wheel scrolled the result")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app.root, "symptomQuizView") === null, 15000)
            compare(focused(), card)
        }

        // Page Up and Page Down in the calendar: the keyboard stays in the grid, on the same day
        // of the new month (its last day where it has no such day).
        function test_theCalendarsPageKeysKeepTheKeyboardOnTheDay() {
            const app = makeHome()
            app.root.controller.navigator.tab = 1
            tryVerify(() => findChild(app.root, "calendarView") !== null, 15000)
            const view = findChild(app.root, "calendarView")
            settle(app.root)
            const grid = findChild(view, "calendarDayGrid")
            view.forceActiveFocus()
            const start = walk(Qt.Key_Tab, Qt.NoModifier, item => nameOf(item).startsWith("calendar-day-")).pop()
            verify(start, "a day of the grid is a stop")
            function shifted(key, months) {
                const [y, m, d] = key.split("-").map(Number)
                const month = new Date(Date.UTC(y, m - 1 + months, 1))
                const last = new Date(Date.UTC(month.getUTCFullYear(), month.getUTCMonth() + 1, 0)).getUTCDate()
                const pad = n => String(n).padStart(2, "0")
                return month.getUTCFullYear() + "-" + pad(month.getUTCMonth() + 1) + "-" + pad(Math.min(d, last))
            }
            let day = nameOf(focused()).slice("calendar-day-".length)
            for (const [key, months] of [[Qt.Key_PageDown, 1], [Qt.Key_PageDown, 1], [Qt.Key_PageUp, -1], [Qt.Key_PageUp, -1], [Qt.Key_PageUp, -1]]) {
                const expected = shifted(day, months)
                keyClick(key)
                tryFocused("calendar-day-" + expected)
                verify(isInside(focused(), grid))
                verify(findChild(focused(), "focusRing").visible, "the day shows the ring")
                // No other cell keeps a ring.
                const rings = []
                for (let i = 0; i < grid.children.length; ++i) {
                    const ring = findChild(grid.children[i], "focusRing")
                    if (ring && ring.visible)
                        rings.push(ring)
                }
                compare(rings.length, 1)
                day = expected
            }
        }

        // A control that leaves as it is pressed hands the keyboard to what takes its place.
        function test_onboardingsBackOnTheSecondStepHandsTheKeyboardToContinue() {
            const root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeController({ onboarded: false }) })
            tryVerify(() => findChild(root, "onboardingView") !== null)
            const view = findChild(root, "onboardingView")
            view.controller.eligible = true
            view.controller.accepted = true
            keyClick(Qt.Key_Return)
            tryCompare(view.controller, "step", 1)
            tabTo(view, "onboardingBack")
            keyClick(Qt.Key_Return)
            tryCompare(view.controller, "step", 0)
            tryFocused("onboardingContinue")
            verifyFocusUsable()
        }

        function test_theChatsSendHandsTheKeyboardBackToTheComposer() {
            const app = makeHome()
            switchRole(app, "customer")
            app.today.controller.openClinicDestination("chat")
            tryVerify(() => findChild(app.today, "chatMessageField") !== null, 15000)
            tryVerify(() => !findChild(app.today, "todayStack").busy)
            const field = findChild(app.today, "chatMessageField")
            const screen = findChild(app.today, "todayStack").currentItem
            const controller = screen.controller
            const count = controller.messages.count
            field.forceActiveFocus()
            keyClick(Qt.Key_H)
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_Tab)
            tryFocused("chatSendButton")
            keyClick(Qt.Key_Space)
            tryVerify(() => controller.messages.count > count, 15000)
            verify(isInside(focused(), field), "the composer has the keyboard: " + nameOf(focused()))
            verifyFocusUsable()
        }

        function test_aCarePlanItemKeepsTheKeyboardWhenTicked() {
            const app = makeHome()
            switchRole(app, "manager")
            app.root.controller.navigator.staffTab = 2
            tryVerify(() => findChild(staffPage(app), "staffOpenCare") !== null)
            const page = staffPage(app)
            app.root.controller.navigator.open(Navigator.Care)
            tryVerify(() => findChild(page, "clinicCareScreen") !== null, 15000)
            const screen = findChild(page, "clinicCareScreen")
            // The care plan's items come with the screen's load.
            tryVerify(() => firstNamed(screen, "careItem-") !== null, 15000, "the care plan has items")
            settle(app.root)
            screen.forceActiveFocus()
            const item = walk(Qt.Key_Tab, Qt.NoModifier, stop => nameOf(stop).startsWith("careItem-")).pop()
            const name = nameOf(item)
            verify(name.startsWith("careItem-"), name)
            const before = item.Accessible.checked
            keyClick(Qt.Key_Space)
            tryVerify(() => findChild(page, name) !== null && findChild(page, name).Accessible.checked !== before, 15000)
            tryFocused(name)
            verifyFocusUsable()
            verify(findChild(focused(), "focusRing").visible, "the item keeps its ring")
        }

        // "Today" from weeks back: the keyboard lands on today's day (built only as the strip
        // slides there from far back), and no day of the old week keeps it or stays a stop.
        function test_theTodayButtonHandsTheKeyboardToTodaysDay_data() {
            return [{ tag: "12 weeks back", weeks: 12 },
                    { tag: "swiped 2 weeks back", weeks: 2, swipe: true },
                    { tag: "clicked from a day 2 weeks back", weeks: 2, click: true }]
        }
        function test_theTodayButtonHandsTheKeyboardToTodaysDay(data) {
            // The hand-over settles in one pass: no binding goes round in a loop.
            failOnWarning(/Binding loop/)
            const app = makeHome()
            const controller = app.today.controller
            const pager = findChild(app.today, "todayWeekStripPager")
            const jump = findChild(app.today, "todayJumpToTodayButton")
            // The strip stands still and the Today button's fade in or out is over.
            const pagerStill = () => !pager.moving && !pager.sliding
                                     && jump.opacity === (controller.showsTodayButton ? 1 : 0)
            for (let i = 0; i < data.weeks; ++i) {
                if (data.swipe) {
                    mouseDrag(pager, pager.width * 0.2, pager.height / 2, pager.width * 0.6, 0)
                    tryCompare(controller, "weekOffset", -(i + 1), 15000)
                    tryVerify(pagerStill, 15000, "the strip still slides")
                } else {
                    controller.shiftWeek(-1)
                }
            }
            tryCompare(controller, "weekOffset", -data.weeks)
            tryVerify(pagerStill, 15000, "the strip still slides")
            const button = tabTo(app.today, "todayJumpToTodayButton")
            if (data.click) {
                // The keyboard on a day of the old week, the button clicked.
                keyClick(Qt.Key_Tab)
                verify(nameOf(focused()).startsWith("todayWeekDay-"), nameOf(focused()))
                mouseClick(button)
            } else {
                keyClick(Qt.Key_Space)
            }
            tryCompare(controller, "weekOffset", 0)
            tryVerify(() => nameOf(focused()).startsWith("todayWeekDay-") && focused().isSelected, 15000,
                      "today's day has the keyboard: " + nameOf(focused()))
            compare(controller.weekOffset, 0)
            tryVerify(pagerStill, 15000, "the strip still slides")
            verifyFocusUsable()
            const strip = findChild(app.today, "todayWeekStripPager")
            app.today.forceActiveFocus()
            const days = walk(Qt.Key_Tab, Qt.NoModifier, item => item.objectName === "lumaeTab-0")
                .filter(item => nameOf(item).startsWith("todayWeekDay-"))
            verify(days.length >= 1)
            for (const day of days) {
                const x = day.mapToItem(strip, 0, 0).x
                verify(x >= 0 && x + day.width <= strip.width, nameOf(day) + " is on the shown week")
            }
        }

        // Every stop of Settings shows whole above the dock when the keyboard reaches it.
        function test_settingsStopsAreScrolledIntoView() {
            const app = makeHome()
            app.root.controller.navigator.tab = 3
            tryVerify(() => findChild(app.root, "settingsView") !== null, 15000)
            const view = findChild(app.root, "settingsView")
            settle(app.root)
            const scroll = findChild(view, "settingsScroll")
            view.forceActiveFocus()
            const stops = walk(Qt.Key_Tab, Qt.NoModifier, item => nameOf(item).startsWith("lumaeTab-"),
                               stop => { if (isInside(stop, scroll)) verifyShown(stop, scroll, 124) })
            verify(names(stops).indexOf("openReportForm") >= 0, names(stops).join(" "))
        }

        // Sign-in by the keyboard: the phone field has it as the sheet opens; Return asks for the
        // code (or the request button does), the code field takes the keyboard, and Return there
        // signs in.
        function test_signInByTheKeyboard_data() {
            return [{ tag: "return in the phone field", button: false }, { tag: "the request button", button: true }]
        }
        function test_signInByTheKeyboard(data) {
            const app = makeHome()
            const entry = tabTo(app.today, "clinicSignInEntry")
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(app.root, "clinicSignInSheet") !== null)
            tryFocused("clinicPhoneField", "the phone field has the keyboard as the sheet opens")
            const sheet = findChild(app.root, "clinicSignInSheet").shownItem
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const digit of "0909123456")
                keyClick(Qt.Key_0 + Number(digit))
            compare(sheet.controller.phone, "0909123456")
            if (data.button) {
                keyClick(Qt.Key_Tab)
                keyClick(Qt.Key_Tab)
                tryFocused("clinicRequestOTPButton")
                keyClick(Qt.Key_Space)
            } else {
                keyClick(Qt.Key_Return)
            }
            tryVerify(() => sheet.controller.otpSent, 15000, "the code was sent to " + sheet.controller.phone + ": "
                      + findChild(sheet, "clinicSignInError").text)
            tryFocused("clinicOTPField", "the code field takes the keyboard")
            verifyFocusUsable()
            tryVerify(() => sheet.controller.verifyEnabled)
            keyClick(Qt.Key_Return)
            tryVerify(() => app.home.clinic.session !== undefined && app.home.clinic.session !== null, 15000)
            tryCompare(app.root.controller.navigator, "showSignInSheet", false, 15000)
        }
    }
}
