import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.App

// The keyboard and the screens' places in a real window (OpenGL on the threaded render loop),
// keys and clicks handed to the window as the desktop hands them on: the arrows go on from a
// day clicked in the calendar; Tab in the report form brings the control it reaches into view,
// the buttons below a long text too; a staff screen opens at its top; the staff inbox's threads
// are Tab stops that open their chat; a confirmed appointment hands the keyboard to its row (its
// button goes); each opening of the PIN sheet lands on the new PIN's field; a sheet rests on
// whole pixels in a window of odd height.
Item {
    id: scene
    width: 390
    height: 640

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }
    Component {
        id: sheetComponent
        LUMAESheet {
            Item { implicitHeight: 101 }
        }
    }

    TestCase {
        id: test
        name: "KeysInRealWindow"
        when: windowShown

        property var root: null
        property var home: null

        function init() {
            if (!fixture.keychainAvailable())
                skip("needs the test command's D-Bus session with an unlocked keyring")
            scene.width = 390
            scene.height = 640
            root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeApp(), reports: fixture.reports() })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null, 10000)
            home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped, 10000)
            fixture.watch(scene.Window.window)
            verify(frames.waitFor(root))
            verify(fixture.drawsWithOpenGL(), "not drawn with OpenGL: run this test through scripts/in-window")
        }

        function focused() { return scene.Window.window.activeFocusItem }
        function nameOf(item) { return item ? item.objectName : "(none)" }
        function key(k, modifiers) { fixture.key(scene.Window.window, k, modifiers || 0) }
        // The item named `name` under `item` that is shown (visible with its ancestors), or null.
        function shownNamed(item, name) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = shownNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        // Scrolls the page around `item` so that it shows.
        function reveal(item) {
            for (let p = item.parent; p; p = p.parent) {
                if (p.contentY !== undefined && p.flick !== undefined && p.contentHeight > p.height) {
                    const at = item.mapToItem(p.contentItem, 0, 0).y
                    p.contentY = Math.max(p.originY, Math.min(at - p.height / 3, p.originY + p.contentHeight - p.height))
                    return
                }
            }
        }
        function dayAfter(dateKey, days) {
            const [y, m, d] = dateKey.split("-").map(Number)
            const next = new Date(Date.UTC(y, m - 1, d + days))
            const pad = n => String(n).padStart(2, "0")
            return next.getUTCFullYear() + "-" + pad(next.getUTCMonth() + 1) + "-" + pad(next.getUTCDate())
        }

        // A click on a day of the month, then the arrows: the selection and the keyboard go on
        // from the clicked day.
        // A click or a key that comes right behind a close of the window that went through (queued
        // behind it, as the window system hands them on) reaches no screen: a reminder switch
        // stays as it was, so the reminders the quit leaves are what Settings shows.
        function test_nothingReachesTheScreensOnceTheWindowsCloseWentThrough() {
            root.controller.navigator.tab = 3
            tryVerify(() => shownNamed(root, "settingsView") !== null, 5000)
            findChild(shownNamed(root, "settingsView"), "remindersLink").clicked()
            tryVerify(() => shownNamed(root, "dailyReminderToggle") !== null, 5000)
            const toggle = shownNamed(root, "dailyReminderToggle")
            const control = findChild(toggle, "dailyReminderToggleSwitch")
            verify(frames.waitFor(toggle))
            // The page's push is over: a stack that is still moving takes no clicks.
            const page = shownNamed(root, "reminderSettingsView")
            tryVerify(() => page.StackView.status === StackView.Active && !page.StackView.view.busy, 10000,
                      "the reminders page never came to rest")
            const before = toggle.stored
            fixture.click(control)
            tryVerify(() => toggle.stored !== before, 10000, "a click does not switch it")
            const switched = toggle.stored

            verify(root.controller.windowMayClose())
            fixture.click(control)
            wait(LUMAEMotion.fadeDuration * 3)
            compare(toggle.stored, switched, "switched by a click after the close went through")
            key(Qt.Key_Space)
            wait(LUMAEMotion.fadeDuration * 3)
            compare(toggle.stored, switched, "switched by a key after the close went through")
        }

        function test_theArrowsGoOnFromADayClickedInTheCalendar() {
            home.navigator.tab = 1
            let grid = null
            tryVerify(() => (grid = findChild(home, "calendarDayGrid")) !== null && grid.visible, 5000)
            const days = []
            for (let i = 0; i < grid.children.length; ++i) {
                const cell = grid.children[i].children[0]
                if (cell && cell.visible && cell.objectName.startsWith("calendar-day-"))
                    days.push(cell)
            }
            verify(days.length >= 28, days.length + " days")
            const clicked = days[10]
            verify(frames.waitFor(clicked))
            fixture.click(clicked)
            const start = clicked.objectName.slice("calendar-day-".length)
            tryVerify(() => clicked.isSelected, 3000, "the click selected the day")
            for (const [k, step] of [[Qt.Key_Right, 1], [Qt.Key_Down, 7], [Qt.Key_Left, -1], [Qt.Key_Up, -7]]) {
                const from = nameOf(focused()).slice("calendar-day-".length) || start
                key(k)
                tryCompare(focused(), "objectName", "calendar-day-" + dayAfter(from, step), 3000)
                verify(focused().isSelected, "the day the keyboard reached is selected")
            }
        }

        // A long description in the report form: Tab from the text reaches Save draft and Send,
        // each shown whole in the form.
        function test_tabBringsTheReportFormsButtonsIntoView() {
            const reports = fixture.reports()
            reports.formState.formText = Array.from({ length: 13 }, (_, i) => "Line " + (i + 1) + " of what went wrong").join("\n")
            reports.showReportForm = true
            let frame = null
            tryVerify(() => (frame = findChild(root, "reportFormFrame")) !== null && frame.opened, 5000)
            let scroller = null
            tryVerify(() => (scroller = findChild(frame.contentItem, "reportFormScroll")) !== null, 5000)
            const editor = findChild(frame.contentItem, "reportTextEditor")
            verify(editor)
            editor.forceActiveFocus(Qt.TabFocusReason)
            verify(frames.waitFor(scroller))
            tryVerify(() => scroller.contentHeight > scroller.height + 40, 3000, "the form is taller than the sheet")
            for (const name of ["saveReportDraft", "sendReportButton"]) {
                for (let i = 0; i < 12 && nameOf(focused()) !== name; ++i)
                    key(Qt.Key_Tab)
                compare(nameOf(focused()), name)
                const button = focused()
                tryVerify(() => {
                    const top = button.mapToItem(scroller, 0, 0).y
                    return top >= 0 && top + button.height <= scroller.height
                }, 3000, name + " is not shown whole: its top at " + button.mapToItem(scroller, 0, 0).y
                         + " in a form " + scroller.height + " high")
            }
            reports.showReportForm = false
            tryCompare(frame, "visible", false, 5000)
        }

        // The staff's customer journey opens at its top, its header (badge and title) right
        // under the navigation bar as on every other staff screen: opened by the navigator and
        // from its link in the customers' tab by the keyboard, in a narrow and a wide window.
        function test_theStaffCustomerJourneyOpensAtItsTop_data() {
            return [{ tag: "narrow", width: 390, height: 640 }, { tag: "wide", width: 1024, height: 768 }]
        }
        function test_theStaffCustomerJourneyOpensAtItsTop(data) {
            scene.width = data.width
            scene.height = data.height
            tryCompare(scene.Window.window, "width", data.width)
            home.navigator.showRoleSwitcher = true
            let option = null
            tryVerify(() => (option = findChild(scene.Window.window.contentItem, "roleOption-manager")) !== null
                      && option.visible, 5000)
            reveal(option)
            verify(frames.waitFor(option))
            fixture.click(option)
            tryVerify(() => findChild(root, "staffShell") !== null, 5000, "the staff shell shows")
            const shell = findChild(root, "staffShell")
            for (const opening of ["navigator", "keyboard"]) {
                if (opening === "navigator") {
                    home.navigator.open(Navigator.CustomerStatus)
                } else {
                    home.navigator.staffTab = 1
                    let link = null
                    tryVerify(() => (link = shownNamed(shell, "staffOpenCustomerStatus")) !== null, 5000)
                    verify(frames.waitFor(link))
                    link.forceActiveFocus(Qt.TabFocusReason)
                    key(Qt.Key_Return)
                }
                let list = null
                tryVerify(() => (list = shownNamed(shell, "staffCustomerStatusScreen")) !== null, 10000, opening)
                tryVerify(() => list.count > 0, 10000, "the customers are listed")
                verify(frames.waitFor(list))
                verify(frames.waitFor(list))
                fuzzyCompare(list.contentY, list.originY, 0.5)
                // Back, as its back button goes.
                list.parent.goBack()
                tryVerify(() => shownNamed(shell, "staffCustomerStatusScreen") === null, 10000, "back from the customer journey")
            }
        }

        // The staff shell for a manager, on its tab `tab`, once that page stands still.
        function staffTab(tab) {
            home.clinic.startSwitchRole("manager")
            let shell = null
            tryVerify(() => (shell = findChild(root, "staffShell")) !== null, 10000, "the staff shell shows")
            home.navigator.staffTab = tab
            const host = findChild(shell, "staffTabPage")
            tryVerify(() => host.current !== null && host.current.opacity === 1, 10000, "the tab's page shows")
            verify(frames.waitFor(host.current))
            return host.current
        }
        // Whether `item` and every item around it show.
        function showsWhole(item) {
            for (let at = item; at; at = at.parent) {
                if (!at.visible)
                    return false
            }
            return item !== null
        }
        // Presses `k` (Tab, or Backtab with Shift as the desktop sends Shift+Tab) until the
        // keyboard comes round to an item it met before; answers the names of the items met, in
        // order. Each must show.
        function walkNames(k, modifiers) {
            const met = []
            for (let i = 0; i < 60; ++i) {
                key(k, modifiers)
                const item = focused()
                verify(showsWhole(item), "the keyboard on something shown: " + nameOf(item))
                if (met.indexOf(item) >= 0)
                    return met.map(nameOf)
                met.push(item)
            }
            fail("the walk never came round: " + met.map(nameOf).join(" "))
        }

        // The support tab's inbox: Tab and Shift+Tab reach each thread shown, not only the tab
        // bar; Return opens the thread's chat, which takes the keyboard named by its title, and
        // Escape comes back to the thread.
        function test_theSupportInboxsThreadsAreReachedByTheKeyboard() {
            const page = staffTab(3)
            let list = null
            tryVerify(() => (list = shownNamed(page, "staffChatInboxScreen")) !== null && list.count > 0, 10000,
                      "the threads are listed")
            verify(frames.waitFor(list))
            fixture.click(findChild(root, "lumaeTab-3"))
            for (const [k, modifiers, said] of [[Qt.Key_Tab, Qt.NoModifier, "Tab"],
                                                [Qt.Key_Backtab, Qt.ShiftModifier, "Shift+Tab"]]) {
                const names = walkNames(k, modifiers)
                verify(names.some(name => name.startsWith("chatThread-")), said + " reaches a thread: " + names.join(" "))
            }
            for (let i = 0; i < 60 && !nameOf(focused()).startsWith("chatThread-"); ++i)
                key(Qt.Key_Tab)
            const thread = focused()
            key(Qt.Key_Return)
            let chat = null
            tryVerify(() => (chat = shownNamed(page, "clinicChatScreen")) !== null, 10000, "the thread's chat opens")
            tryVerify(() => focused() !== null && focused().Accessible.name === qsTrId("clinic.chat.nav_title"), 10000,
                      "the chat has the keyboard: " + nameOf(focused()))
            key(Qt.Key_Escape)
            tryVerify(() => shownNamed(page, "clinicChatScreen") === null, 10000, "back from the chat")
            compare(focused(), thread, "the thread has the keyboard back")
        }

        // Return on a pending appointment's Confirm on the staff home: the button goes as the
        // row turns confirmed, and the keyboard goes to the row, which reads its new status,
        // with the ring; Tab goes on from there. Nothing warns of a hidden item keeping it.
        function test_aConfirmedAppointmentHandsTheKeyboardToItsRow() {
            failOnWarning(/activeFocusOnTab/)
            const page = staffTab(0)
            // The queue's rows come with the clinic's refresh after the role switch, later on a
            // busy machine than the page.
            const named = (item, prefix) => {
                if (!item)
                    return null
                if (item.objectName && item.objectName.startsWith(prefix))
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = named(item.children[i], prefix)
                    if (found)
                        return found
                }
                return null
            }
            tryVerify(() => named(page, "staffConfirmAppt-") !== null, 10000, "a pending appointment is listed")
            verify(frames.waitFor(page))
            let confirm = null
            for (let i = 0; i < 60 && !nameOf(focused()).startsWith("staffConfirmAppt-"); ++i)
                key(Qt.Key_Tab)
            confirm = focused()
            verify(nameOf(confirm).startsWith("staffConfirmAppt-"), "Tab reaches a Confirm: " + nameOf(confirm))
            const id = nameOf(confirm).slice("staffConfirmAppt-".length)
            const row = findChild(page, "staffQueueRow-" + id)
            verify(row && row.pending)
            key(Qt.Key_Return)
            tryVerify(() => !row.pending, 10000, "the appointment is confirmed")
            tryVerify(() => !confirm.visible, 10000, "the Confirm goes")
            verify(showsWhole(focused()), "the keyboard on something shown: " + nameOf(focused()))
            compare(focused(), row, "the row has the keyboard")
            verify(row.Accessible.name.endsWith(qsTrId("clinic.appt.status.confirmed")),
                   "the row reads its new status: " + row.Accessible.name)
            verify(findChild(row, "focusRing").visible, "the row shows the ring")
            key(Qt.Key_Tab)
            verify(showsWhole(focused()) && focused() !== row && focused().activeFocusOnTab,
                   "Tab goes on from the row: " + nameOf(focused()))
        }

        // Settings › Set up PIN, opened again and again from the keyboard after the keyboard
        // was left elsewhere in the sheet (the confirmation, Cancel) and the sheet closed by
        // Escape or by Cancel: each opening lands on the new PIN's field, and the digits typed
        // next go there.
        function test_eachOpeningOfThePinSheetLandsOnTheNewPin_data() {
            return [{ tag: "left on the confirmation, Escape", leave: "settingsConfirmPIN", close: Qt.Key_Escape },
                    { tag: "left on Cancel, Space", leave: "cancelPIN", close: Qt.Key_Space }]
        }
        function test_eachOpeningOfThePinSheetLandsOnTheNewPin(data) {
            home.navigator.tab = 3
            let opener = null
            tryVerify(() => (opener = shownNamed(root, "setupPIN")) !== null, 5000)
            const sheet = findChild(root, "pinSetupSheet")
            verify(sheet)
            reveal(opener)
            verify(frames.waitFor(opener))
            opener.forceActiveFocus(Qt.TabFocusReason)
            // The first opening, then the sheet left with the keyboard elsewhere, three times over.
            for (let opening = 0; opening < 4; ++opening) {
                const what = data.tag + ", opening " + (opening + 1)
                compare(focused(), opener, what + ": the keyboard is on Set up PIN")
                key(Qt.Key_Return)
                tryVerify(() => sheet.opened, 5000, what + ": the sheet opens")
                verify(frames.waitFor(sheet.contentItem))
                compare(nameOf(focused()), "settingsCreatePIN", what + ": the keyboard lands on the new PIN")
                fixture.type(scene.Window.window, "2468")
                compare(sheet.controller.pin, "2468", what + ": the digits go to the new PIN")
                compare(sheet.controller.confirmation, "", what + ": none go to the confirmation")
                for (let i = 0; i < 6 && nameOf(focused()) !== data.leave; ++i)
                    key(Qt.Key_Tab)
                compare(nameOf(focused()), data.leave, what)
                key(data.close)
                tryVerify(() => !sheet.visible, 5000, what + ": the sheet closes")
                tryCompare(sheet.controller, "pin", "", 3000)
            }
        }

        // A medium sheet and a fitted card in a window of odd height rest on whole pixels.
        function test_sheetsRestOnWholePixels_data() {
            return [
                { tag: "medium", presentation: LUMAESheet.Medium, edgeInset: 0 },
                { tag: "fitted card", presentation: LUMAESheet.Fit, edgeInset: 16 },
            ]
        }
        function test_sheetsRestOnWholePixels(data) {
            scene.height = 601
            tryCompare(scene.Window.window, "height", 601)
            const sheet = createTemporaryObject(sheetComponent, scene,
                                                { presentation: data.presentation, edgeInset: data.edgeInset,
                                                  contentHeight: 100.5 })
            sheet.shown = true
            tryCompare(sheet, "opened", true, 5000)
            verify(frames.waitFor(sheet.contentItem))
            compare(sheet.height, Math.round(sheet.height), "height " + sheet.height)
            compare(sheet.y, Math.round(sheet.y), "resting at " + sheet.y)
            const top = sheet.contentItem.mapToItem(null, 0, 0)
            compare(top.y, Math.round(top.y), "content at " + top.y)
            sheet.shown = false
            tryCompare(sheet, "visible", false, 5000)
        }
    }
}
