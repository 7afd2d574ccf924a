import QtQuick
import QtTest
import Vessora.Core
import Vessora.App
import Vessora.Design

// What a screen reader on the desktop reads of the app through the root, with accessibility on
// before the screens are built (as when the reader runs first): a ticked check box reads its new
// state and the bridge hears that state alone; a field answers the line at the caret and the
// lines around it; the choices drawn as chosen read as chosen radio buttons; the reminder
// settings' status lines and wording note are read, the time boxes' Increase and Decrease save
// the time, and so does a value set through the value interface; a time box the keyboard is in
// reads as focused and shows it.
// Whatever takes the window's place has the keyboard on its first heading (its first control
// when it has none), and the bridge hears of it also when accessibility turns on later; a
// pushed page has it named by its title; a confirmed appointment's row takes it and reads its
// new status; the daily log's dialog is named with its day. The error alert's button answers
// the press.
Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    Component {
        id: statsRowComponent
        LUMAEStatsRow { objectName: "statsRowUnderTest"; title: "Độ dài chu kỳ"; value: "28 ngày" }
    }
    Component {
        id: announcerComponent
        LUMAEAnnouncer { objectName: "announcerUnderTest" }
    }

    TestCase {
        name: "ScreenReader"
        when: windowShown

        function init() { fixture.activateAccessibility() }
        function cleanup() { fixture.deactivateAccessibility() }

        function focused() { return scene.Window.activeFocusItem }
        function nameOf(item) { return item ? item.objectName || ("<" + item + ">") : "<none>" }

        function makeHome() {
            const root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeController({}) })
            verify(root)
            tryVerify(() => findChild(root, "homeView") !== null)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped)
            const today = findChild(root, "todayView")
            tryVerify(() => today !== null && frames.waitFor(today))
            return { root: root, home: home, today: today }
        }
        // The first item under `root` whose objectName starts with `prefix`, once there is one.
        function firstNamed(root, prefix) {
            let found = null
            const search = item => {
                if (found || !item)
                    return
                if (item.objectName && item.objectName.startsWith(prefix) && item.visible) {
                    found = item
                    return
                }
                for (let i = 0; i < item.children.length; ++i)
                    search(item.children[i])
            }
            tryVerify(() => { search(root); return found !== null }, 5000, "an item named " + prefix + "…")
            return found
        }
        function openStaffScreen(app, destination, screenName) {
            app.home.clinic.startSwitchRole("manager")
            tryVerify(() => findChild(app.root, "staffShell") !== null, 5000)
            app.root.controller.navigator.staffTab = 2
            app.root.controller.navigator.open(destination)
            tryVerify(() => findChild(app.root, screenName) !== null, 5000)
            const screen = findChild(app.root, screenName)
            verify(frames.waitFor(screen))
            return screen
        }

        // Only updates the bridge can say reach it: a new figure in a row read as a line of text
        // (which has no value to read) does not, nor a notification shown with nothing to say; a
        // message said does.
        function test_onlyUpdatesThatCanBeSaidReachTheBridge() {
            const row = createTemporaryObject(statsRowComponent, scene)
            const news = createTemporaryObject(announcerComponent, scene)
            verify(frames.waitFor(row))
            fixture.recordAccessibleUpdates()
            row.value = "30 ngày"
            news.visible = true
            news.visible = false
            news.say("Đã lưu nhật ký")
            const updates = fixture.accessibleUpdates()
            compare(updates.filter(u => u.object === "statsRowUnderTest" && u.kind === "value").length, 0,
                    "no value update for a row of text")
            compare(fixture.accessible(row).name.indexOf("30 ngày") >= 0, true, "the row reads its new figure")
            const shown = updates.filter(u => u.object === "announcerUnderTest" && u.kind === "show")
            compare(shown.length, 1, JSON.stringify(shown))
            compare(shown[0].text, "Đã lưu nhật ký")
        }

        // Each step of the onboarding, forward and back, says its count and title: the keyboard
        // stays on Continue or Back.
        function test_eachOnboardingStepIsSaid() {
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeController({ newUser: true }) })
            verify(root)
            tryVerify(() => findChild(root, "onboardingView") !== null, 3000)
            const view = findChild(root, "onboardingView")
            const tap = name => {
                tryVerify(() => findChild(root, name) !== null && findChild(root, name).visible
                          && findChild(root, name).enabled, 3000, name)
                const item = findChild(root, name)
                verify(frames.waitFor(item))
                mouseClick(item)
            }
            tap("ageConsent")
            tap("wellnessConsent")
            for (const button of ["onboardingContinue", "onboardingContinue", "onboardingBack"]) {
                fixture.recordAccessibleUpdates()
                const step = view.controller.step
                tap(button)
                tryVerify(() => view.controller.step !== step)
                tryVerify(() => fixture.accessibleUpdates().some(u => u.kind === "show" && u.role === Accessible.Notification),
                          3000, button + " says the step")
                const said = fixture.accessibleUpdates().filter(u => u.kind === "show" && u.role === Accessible.Notification)
                compare(said.length, 1, JSON.stringify(said))
                verify(said[0].text.indexOf(view.controller.title) >= 0, said[0].text)
                verify(said[0].text.indexOf(view.controller.stepCountText) >= 0, said[0].text)
            }
        }

        // A step of the onboarding's day or length says the new value: the focus stays on the
        // step button, whose own name does not change.
        function test_aSteppedValueIsSaid() {
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeController({ newUser: true }) })
            verify(root)
            const tap = name => {
                tryVerify(() => findChild(root, name) !== null && findChild(root, name).visible, 3000, name)
                const item = findChild(root, name)
                verify(frames.waitFor(item))
                mouseClick(item)
            }
            tap("ageConsent")
            tap("wellnessConsent")
            tap("onboardingContinue")
            tap("onboardingContinue")
            const steps = [{ button: "lastPeriodEarlier", value: "lastPeriodDate", news: "lastPeriodNews" },
                           { button: "lastPeriodLater", value: "lastPeriodDate", news: "lastPeriodNews" },
                           { next: true, button: "cycleLengthPlus", value: "cycleLengthValue", news: "cycleLengthNews" },
                           { button: "cycleLengthMinus", value: "cycleLengthValue", news: "cycleLengthNews" }]
            for (const step of steps) {
                if (step.next)
                    tap("onboardingContinue")
                fixture.recordAccessibleUpdates()
                tap(step.button)
                // (The step's own news, said as the step came, may be among them.)
                const said = fixture.accessibleUpdates().filter(u => u.kind === "show" && u.role === Accessible.Notification
                                                                 && u.object !== "onboardingStepNews")
                compare(said.length, 1, step.button + ": " + JSON.stringify(said))
                compare(said[0].object, step.news)
                compare(said[0].text, findChild(root, step.value).text, step.button + " says the new value")
            }
        }

        // The quiz: the answer that takes the keyboard on each question tells the question; the
        // result, which takes the keyboard after Submit, is named and says its headline.
        function test_theQuizSaysItsQuestionsAndItsResult() {
            const app = makeHome()
            app.root.controller.navigator.showSymptomQuiz = true
            tryVerify(() => findChild(app.root, "symptomQuizView") !== null)
            const quiz = findChild(app.root, "symptomQuizView")
            for (let step = 0; step < quiz.controller.totalSteps; ++step) {
                tryCompare(quiz.controller, "step", step)
                tryVerify(() => focused() && isInside(focused(), quiz)
                          && (focused().Accessible.role === Accessible.RadioButton
                              || focused().Accessible.role === Accessible.CheckBox),
                          3000, "an answer of question " + step + " has the keyboard: " + nameOf(focused()))
                const read = fixture.accessibleText(focused())
                verify(read.name.length > 0, "the answer is named")
                compare(read.description, quiz.controller.questionTitle, "the answer tells question " + step)
                if (!quiz.controller.continueEnabled)
                    keyClick(Qt.Key_Space)
                tryVerify(() => quiz.controller.continueEnabled || quiz.controller.showsSubmit)
                if (step + 1 < quiz.controller.totalSteps)
                    keyClick(Qt.Key_Return)
            }
            quiz.controller.submit()
            tryVerify(() => quiz.controller.showingResult)
            const result = findChild(quiz, "symptomQuizResult")
            tryVerify(() => focused() !== null && isInside(focused(), result), 3000, "the result has the keyboard")
            const read = fixture.accessibleText(focused())
            verify(read.name.length > 0, "the result's first stop is named: " + nameOf(focused()))
            const page = fixture.accessibleText(result)
            verify(page.name.length > 0, "the result's page is named")
            compare(page.description, quiz.controller.result.headline)
        }
        function isInside(item, ancestor) {
            for (let at = item; at; at = at.parent) {
                if (at === ancestor)
                    return true
            }
            return false
        }

        // A pushed page takes the keyboard as it comes: it is the one item the bridge reads as
        // focused, and it is named, so a screen reader says which page the user is on.
        function test_aPushedPageIsNamedWhereTheKeyboardIs_data() {
            return [{ tag: "staff orders", staff: Navigator.Orders, screen: "clinicOrdersScreen" },
                    { tag: "staff care", staff: Navigator.Care, screen: "clinicCareScreen" },
                    { tag: "staff pipeline", staff: Navigator.CustomerStatus, screen: "staffCustomerStatusScreen" },
                    { tag: "staff reminders", staff: Navigator.Reminders, screen: "clinicRemindersScreen" },
                    { tag: "customer booking", customer: "booking", screen: "clinicBookingScreen" },
                    { tag: "customer chat", customer: "chat", screen: "clinicChatScreen", name: "clinic.chat.nav_title" },
                    { tag: "packages", customer: Navigator.ServicePackages, screen: "servicePackagesView",
                      name: "packages.nav_title" },
                    { tag: "settings reminders", settings: "remindersLink", screen: "reminderSettingsView" }]
        }
        function test_aPushedPageIsNamedWhereTheKeyboardIs(data) {
            const app = makeHome()
            let screen
            if (data.staff !== undefined) {
                screen = openStaffScreen(app, data.staff, data.screen)
            } else if (data.customer) {
                app.home.clinic.startSwitchRole("customer")
                tryVerify(() => app.home.clinic.session !== undefined && app.home.clinic.session !== null, 5000)
                if (typeof data.customer === "number")
                    app.root.controller.navigator.open(data.customer)
                else
                    app.today.controller.openClinicDestination(data.customer)
                tryVerify(() => findChild(app.root, data.screen) !== null, 5000)
                screen = findChild(app.root, data.screen)
            } else {
                app.root.controller.navigator.tab = 3
                tryVerify(() => findChild(app.root, "settingsView") !== null, 3000)
                findChild(app.root, data.settings).clicked()
                tryVerify(() => findChild(app.root, data.screen) !== null, 3000)
                screen = findChild(app.root, data.screen)
            }
            tryVerify(() => focused() !== null && (isInside(screen, focused()) || isInside(focused(), screen)),
                      3000, "the page has the keyboard: " + nameOf(focused()))
            const focusedOnes = fixture.focusedAccessibles(app.root)
            compare(focusedOnes.length, 1, "one item is read as focused: " + focusedOnes.join(" "))
            const read = fixture.accessibleText(focused())
            verify(read.name !== undefined && read.name.length > 0, "the page is named: " + nameOf(focused()))
            if (data.name)
                compare(read.name, qsTrId(data.name), "named by its title")
        }

        // Confirm on the staff home by the keyboard: the row, which the keyboard moves to as the
        // button goes, is the one item read as focused, the bridge is told so, and it reads the
        // appointment's new status.
        function test_aConfirmedAppointmentIsHeardOnItsRow() {
            const app = makeHome()
            app.home.clinic.startSwitchRole("manager")
            tryVerify(() => findChild(app.root, "staffShell") !== null, 5000)
            const confirm = firstNamed(findChild(app.root, "staffShell"), "staffConfirmAppt-")
            verify(frames.waitFor(confirm))
            const row = findChild(app.root, "staffQueueRow-" + confirm.objectName.slice("staffConfirmAppt-".length))
            verify(row && row.pending)
            confirm.forceActiveFocus(Qt.TabFocusReason)
            fixture.recordAccessibleUpdates()
            keyClick(Qt.Key_Space)
            tryVerify(() => !row.pending && !confirm.visible, 5000, "the appointment is confirmed")
            compare(focused(), row, "the row has the keyboard: " + nameOf(focused()))
            const focusEvent = String(0x8005)
            tryVerify(() => fixture.accessibleUpdates().some(u => u.kind === focusEvent && u.object === row.objectName),
                      3000, "the bridge is told the row has the keyboard: " + JSON.stringify(fixture.accessibleUpdates()))
            compare(fixture.focusedAccessibles(app.root).join(" "), row.objectName, "the row alone reads as focused")
            const read = fixture.accessibleText(row)
            verify(read.name.endsWith(qsTrId("clinic.appt.status.confirmed")), "the row reads its new status: " + read.name)
        }

        // A tick by the keyboard: the item then reads its new state, and every change of its
        // checked state the bridge hears says that new state (a wrong "not checked" sent after
        // the right one left a ticked item reading as not checked).
        function test_aTickedCheckBoxReadsItsNewState_data() {
            return [{ tag: "care plan item", destination: Navigator.Care, screen: "clinicCareScreen", item: "careItem-" },
                    { tag: "clinic reminder", destination: Navigator.Reminders, screen: "clinicRemindersScreen",
                      item: "reminderToggle-" }]
        }
        function test_aTickedCheckBoxReadsItsNewState(data) {
            const app = makeHome()
            const screen = openStaffScreen(app, data.destination, data.screen)
            const item = firstNamed(screen, data.item)
            const name = item.objectName
            const before = fixture.accessible(item)
            verify(before.checkable, name + " reads as checkable")
            item.forceActiveFocus(Qt.TabFocusReason)
            fixture.recordAccessibleUpdates()
            keyClick(Qt.Key_Space)
            tryVerify(() => findChild(screen, name) !== null && fixture.accessible(findChild(screen, name)).checked
                      !== before.checked, 3000, name + " reads its new state")
            const now = fixture.accessible(findChild(screen, name))
            verify(now.checkable)
            // A row built anew is read afresh as it takes the keyboard; one kept tells its change.
            const heard = fixture.accessibleUpdates().filter(u => u.object === name && u.kind === "checked")
            verify(heard.length > 0 || findChild(screen, name) !== item, "the bridge hears the change of " + name)
            for (const update of heard)
                compare(update.text, String(now.checked), name + " is heard as " + now.checked)
        }

        // The line at the caret and the lines before and after it, in a multi-line note and a
        // one-line field, as a screen reader asks on Up and Down (or on focus).
        function test_aFieldReadsTheLineAtTheCaret_data() {
            return [{ tag: "daily log note", text: "Đau nhẹ buổi sáng\nNgủ ngon\nUống nhiều nước", line: 1,
                      lines: ["Đau nhẹ buổi sáng", "Ngủ ngon", "Uống nhiều nước"] },
                    { tag: "care plan note", text: "Gọi lại sau hai ngày", line: 0, lines: ["Gọi lại sau hai ngày"] }]
        }
        // A paragraph wider than the note is read by its drawn lines, each followed by the next.
        function test_aWrappedParagraphIsReadByItsDrawnLines() {
            const app = makeHome()
            app.root.controller.navigator.showLog = true
            tryVerify(() => findChild(app.root, "dailyLogView") !== null)
            const sheet = findChild(app.root, "dailyLogView")
            verify(frames.waitFor(sheet))
            const note = findChild(sheet, "dailyNote")
            const text = "Hôm nay thấy mệt hơn mọi ngày, đau lưng nhẹ vào buổi chiều và ngủ không sâu giấc lắm"
            note.text = text
            const field = note.editor
            field.forceActiveFocus(Qt.TabFocusReason)
            verify(frames.waitFor(field))
            verify(field.lineCount > 1, "the paragraph wraps")
            let offset = 0
            const lines = []
            for (let i = 0; i < field.lineCount; ++i) {
                const read = fixture.accessibleLines(field, offset)
                compare(read.at.start, offset, "line " + i + " starts where the one before ended")
                verify(read.at.end > read.at.start, "line " + i + " is not empty")
                lines.push(read.at.text)
                if (i + 1 < field.lineCount)
                    compare(read.after.start, read.at.end, "the line after line " + i + " is the next one")
                else
                    compare(read.after.text, "", "nothing after the last line")
                offset = read.at.end
            }
            compare(lines.join(""), text)
        }

        function test_aFieldReadsTheLineAtTheCaret(data) {
            const app = makeHome()
            let field
            if (data.tag === "daily log note") {
                app.root.controller.navigator.showLog = true
                tryVerify(() => findChild(app.root, "dailyLogView") !== null)
                const sheet = findChild(app.root, "dailyLogView")
                verify(frames.waitFor(sheet))
                const note = findChild(sheet, "dailyNote")
                note.text = data.text
                field = note.editor
            } else {
                const screen = openStaffScreen(app, Navigator.Care, "clinicCareScreen")
                field = firstNamed(screen, "careNoteField-")
                field.text = data.text
            }
            field.forceActiveFocus(Qt.TabFocusReason)
            verify(frames.waitFor(field))
            // An offset inside the asked line, then one at its start.
            let start = 0
            for (let i = 0; i < data.line; ++i)
                start += data.lines[i].length + 1
            for (const offset of [start + 2, start]) {
                field.cursorPosition = offset
                const read = fixture.accessibleLines(field, offset)
                verify(read.at !== undefined, "the field has a text interface")
                compare(read.at.text.replace(/\n$/, ""), data.lines[data.line], "the line at " + offset)
                compare(read.at.start, start)
                // The line is read by its runs of text attributes: the run at the offset holds it.
                verify(read.run.start <= offset && read.run.end > offset,
                       "a run of attributes holds " + offset + ": " + read.run.start + "-" + read.run.end)
                if (data.line > 0)
                    compare(read.before.text.replace(/\n$/, ""), data.lines[data.line - 1], "the line before " + offset)
                if (data.line + 1 < data.lines.length)
                    compare(read.after.text.replace(/\n$/, ""), data.lines[data.line + 1], "the line after " + offset)
            }
        }

        // The daily log's flows are one choice of several: radio buttons, the chosen one checked.
        function test_theChosenFlowReadsAsChosen() {
            const app = makeHome()
            app.root.controller.navigator.showLog = true
            tryVerify(() => findChild(app.root, "dailyLogView") !== null)
            const sheet = findChild(app.root, "dailyLogView")
            verify(frames.waitFor(sheet))
            const flows = ["flow-Spotting", "flow-Light", "flow-Medium", "flow-Heavy"]
            for (const chosen of ["flow-Medium", "flow-Light"]) {
                const item = findChild(sheet, chosen)
                verify(item, chosen)
                item.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
                tryVerify(() => fixture.accessible(findChild(sheet, chosen)).checked, 3000, chosen + " reads as chosen")
                for (const name of flows) {
                    const read = fixture.accessible(findChild(sheet, name))
                    verify(read.radio, name + " is a radio button")
                    verify(read.checkable, name + " is checkable")
                    compare(read.checked, name === chosen, name)
                }
            }
        }

        // Settings › Reminders: the status lines are read; Increase and Decrease on the time
        // boxes save the time, as the arrow keys do.
        function test_theReminderSettingsReadTheirStatusAndSaveTheTime() {
            const app = makeHome()
            app.root.controller.navigator.tab = 3
            tryVerify(() => findChild(app.root, "settingsView") !== null, 3000)
            const settings = findChild(app.root, "settingsView")
            const openReminders = () => {
                findChild(settings, "remindersLink").clicked()
                tryVerify(() => findChild(settings, "reminderSettingsView") !== null, 3000)
                const view = findChild(settings, "reminderSettingsView")
                verify(frames.waitFor(view))
                return view
            }
            let view = openReminders()
            findChild(view, "applyRemindersButton").clicked()
            const status = findChild(view, "reminderStatusText")
            tryVerify(() => status.text.length > 0, 3000)
            compare(fixture.accessible(status).name, status.text, "the status line is read")
            const delivery = findChild(view, "reminderDeliveryText")
            if (delivery.text.length > 0)
                compare(fixture.accessible(delivery).name, delivery.text, "the delivery line is read")

            const hour = findChild(view, "reminderHour").value
            const minute = findChild(view, "reminderMinute").value
            verify(fixture.accessibleAction(findChild(view, "reminderHour"), hour < 23 ? "Increase" : "Decrease"))
            verify(fixture.accessibleAction(findChild(view, "reminderMinute"), minute > 0 ? "Decrease" : "Increase"))
            const wantedHour = hour < 23 ? hour + 1 : hour - 1
            const wantedMinute = minute > 0 ? minute - 1 : minute + 1
            compare(findChild(view, "reminderHour").value, wantedHour)
            compare(findChild(view, "reminderMinute").value, wantedMinute)

            // Opened again, the screen shows what was saved.
            findChild(view, "remindersBack").clicked()
            tryVerify(() => findChild(settings, "reminderSettingsView") === null, 3000)
            view = openReminders()
            tryCompare(findChild(view, "reminderHour"), "value", wantedHour)
            compare(findChild(view, "reminderMinute").value, wantedMinute)
        }

        function openReminderSettings(app) {
            app.root.controller.navigator.tab = 3
            tryVerify(() => findChild(app.root, "settingsView") !== null, 3000)
            const settings = findChild(app.root, "settingsView")
            findChild(settings, "remindersLink").clicked()
            tryVerify(() => findChild(settings, "reminderSettingsView") !== null, 3000)
            const view = findChild(settings, "reminderSettingsView")
            verify(frames.waitFor(view))
            return view
        }
        function closeReminderSettings(app, view) {
            findChild(view, "remindersBack").clicked()
            tryVerify(() => findChild(app.root, "reminderSettingsView") === null, 3000)
        }

        // Voice control and switch access set a time box's value through the value interface:
        // the time is saved as a typed one is, and the screen opened again shows it.
        function test_aReminderTimeSetThroughTheValueInterfaceIsSaved_data() {
            return [
                { tag: "minute", box: "reminderMinute", field: "minute", other: "hour", values: [30, 31] },
                { tag: "hour", box: "reminderHour", field: "hour", other: "minute", values: [17, 18] },
            ]
        }
        function test_aReminderTimeSetThroughTheValueInterfaceIsSaved(data) {
            const app = makeHome()
            const controller = app.root.controller
            let view = openReminderSettings(app)
            const before = fixture.storedReminderTime(controller)
            const wanted = before[data.field] !== data.values[0] ? data.values[0] : data.values[1]

            verify(fixture.setAccessibleValue(findChild(view, data.box), wanted), data.box + " has a value interface")
            compare(findChild(view, data.box).value, wanted)
            tryCompare(fixture.storedReminderTime(controller), data.field, wanted, 3000, "the journal holds the new time")
            compare(fixture.storedReminderTime(controller)[data.other], before[data.other])

            closeReminderSettings(app, view)
            view = openReminderSettings(app)
            compare(findChild(view, data.box).value, wanted, "opened again, the box shows the saved time")
            compare(fixture.storedReminderTime(controller)[data.field], wanted)
        }

        // Each time box lists each of its actions once; the note on the reminders' wording is
        // read in the tree.
        function test_theReminderTimeBoxesListEachActionOnceAndTheNoteIsRead() {
            const app = makeHome()
            const view = openReminderSettings(app)
            for (const name of ["reminderHour", "reminderMinute"]) {
                const actions = fixture.accessibleActions(findChild(view, name))
                for (const action of ["Increase", "Decrease"])
                    compare(actions.filter(a => a === action).length, 1, name + ": " + action + " once in " + actions)
                compare(new Set(actions).size, actions.length, name + ": each action once in " + actions)
            }
            const note = qsTrId("reminders.default_copy")
            verify(note.length > 0 && note !== "reminders.default_copy")
            verify(fixture.accessibleTreeNames(view).indexOf(note) >= 0, "the note is in the tree")
        }

        // The time box the keyboard went to shows its focus ring, reads as focused, and the
        // bridge hears it take the keys (not a part of it that the tree does not show).
        function test_aFocusedReminderTimeBoxShowsAndReadsItsFocus_data() {
            return [
                { tag: "Tab to the minute", from: "reminderHour", key: Qt.Key_Tab, box: "reminderMinute" },
                { tag: "Backtab to the hour", from: "reminderMinute", key: Qt.Key_Backtab, box: "reminderHour" },
            ]
        }
        function test_aFocusedReminderTimeBoxShowsAndReadsItsFocus(data) {
            const app = makeHome()
            const view = openReminderSettings(app)
            const box = findChild(view, data.box)
            findChild(view, data.from).forceActiveFocus(Qt.TabFocusReason)
            fixture.recordAccessibleUpdates()
            keyClick(data.key, data.key === Qt.Key_Backtab ? Qt.ShiftModifier : Qt.NoModifier)
            tryVerify(() => box.activeFocus, 3000, data.box + " has the keyboard")
            verify(fixture.accessible(box).focused, data.box + " reads as focused")
            compare(fixture.focusedAccessibles(view)[0], data.box, "the first object read as focused")
            const heard = fixture.accessibleUpdates().filter(u => u.kind === String(0x8005))
            verify(heard.length > 0, "a focus update")
            compare(heard[heard.length - 1].object, data.box, "the bridge hears the box take the keys: " + JSON.stringify(heard))
            const ring = findChild(box, "focusRing")
            verify(ring !== null && ring.visible, data.box + " shows its focus ring")
        }

        // The keyboard is on `container`'s first heading or control: the one item read as
        // focused, a heading or a control with a name. Answers that item.
        function verifyLanded(root, container, what) {
            tryVerify(() => focused() !== null && focused() !== container && isInside(focused(), container),
                      5000, what + ": the keyboard is in " + nameOf(container) + ", not on " + nameOf(focused()))
            const item = focused()
            verify(item.Accessible.role === Accessible.Heading || item.activeFocusOnTab,
                   what + ": a heading or a control has the keyboard: " + nameOf(item))
            const read = fixture.accessibleText(item)
            verify(read.name !== undefined && read.name.length > 0, what + ": " + nameOf(item) + " is named")
            // (The window's content holds the sheets and covers too.)
            const focusedOnes = fixture.focusedAccessibles(root.Window.window.contentItem)
            compare(focusedOnes.length, 1, what + ": one item is read as focused: " + focusedOnes.join(" "))
            return item
        }
        function chooseRole(root, role) {
            root.controller.navigator.showRoleSwitcher = true
            tryVerify(() => findChild(root, "roleSwitcherSheet").opened, 5000, "the role switcher shows")
            const card = firstNamed(findChild(root, "debugRoleSwitcherSheet").contentItem, "roleOption-" + role)
            verify(frames.waitFor(card))
            card.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(root.controller.navigator, "showRoleSwitcher", false, 5000)
        }

        // Whatever takes the window's place (the first screen, the home screen after the unlock
        // or the onboarding, the other shell after a role switch, the staff shell after a lock
        // and unlock) has the keyboard on its first heading or control, so a screen reader says
        // where the user now is: its first heading, where it has one.
        function test_aNewScreenHasTheKeyboardOnItsFirstHeadingOrControl_data() {
            return [{ tag: "start on Today", start: {}, screen: "homeView" },
                    { tag: "start on the onboarding", start: { newUser: true }, screen: "onboardingView" },
                    { tag: "start on the lock screen", start: { pin: "246810" }, screen: "lockView", stop: "unlockPIN" },
                    { tag: "after the unlock", start: { pin: "246810" }, unlock: "246810", screen: "homeView" },
                    { tag: "after the onboarding", start: { newUser: true }, onboard: true, screen: "homeView" },
                    { tag: "after a switch to staff", start: {}, roles: ["manager"], screen: "staffShell" },
                    { tag: "after a switch back", start: {}, roles: ["manager", "customer"], screen: "customerShell" },
                    { tag: "after a lock and unlock as staff", start: { pin: "246810" }, unlock: "246810",
                      roles: ["manager"], relock: true, screen: "staffShell", stop: "staffHomeTitle" }]
        }
        function unlockWith(root, pin) {
            tryVerify(() => findChild(root, "unlockPIN") !== null && findChild(root, "unlockPIN").activeFocus, 5000)
            for (const digit of pin)
                keyClick(Qt.Key_0 + Number(digit))
            keyClick(Qt.Key_Return)
        }
        function test_aNewScreenHasTheKeyboardOnItsFirstHeadingOrControl(data) {
            const root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeController(data.start) })
            verify(root)
            if (data.unlock)
                unlockWith(root, data.unlock)
            if (data.onboard) {
                tryVerify(() => findChild(root, "onboardingView") !== null, 3000)
                const view = findChild(root, "onboardingView")
                const tap = name => {
                    tryVerify(() => findChild(view, name) !== null && findChild(view, name).visible
                              && findChild(view, name).enabled, 3000, name)
                    const item = findChild(view, name)
                    verify(frames.waitFor(item))
                    mouseClick(item)
                }
                tap("ageConsent")
                tap("wellnessConsent")
                for (let i = 0; i < 12 && findChild(root, "homeView") === null; ++i) {
                    const step = view.controller.step
                    tap("onboardingContinue")
                    tryVerify(() => findChild(root, "homeView") !== null || view.controller.step !== step, 3000,
                              "Continue on step " + step)
                }
            }
            tryVerify(() => findChild(root, data.roles ? "homeView" : data.screen) !== null, 5000)
            if (data.roles) {
                const home = findChild(root, "homeView")
                tryVerify(() => home.controller.bootstrapped)
                verify(frames.waitFor(home))
                home.clinic.startSwitchRole("customer")
                tryVerify(() => home.clinic.session !== undefined && home.clinic.session !== null, 5000)
                for (const role of data.roles)
                    chooseRole(root, role)
            }
            if (data.relock) {
                tryVerify(() => findChild(root, data.screen) !== null && findChild(root, data.screen).visible, 5000)
                fixture.setPhase(root.controller, "background")
                tryVerify(() => findChild(root, "lockView") !== null, 5000)
                fixture.setPhase(root.controller, "active")
                unlockWith(root, data.unlock)
                tryVerify(() => findChild(root, "homeView") !== null, 15000)
            }
            tryVerify(() => findChild(root, data.screen) !== null && findChild(root, data.screen).visible, 5000)
            const screen = findChild(root, data.screen)
            verify(frames.waitFor(screen))
            const stop = verifyLanded(root, screen, data.tag)
            if (data.stop)
                compare(nameOf(stop), data.stop)
        }

        // The quiz's result, which takes the questions' place, has the keyboard on its first
        // heading or control (not on the page around them).
        function test_theQuizResultHasTheKeyboardOnItsFirstHeadingOrControl() {
            const app = makeHome()
            app.root.controller.navigator.showSymptomQuiz = true
            tryVerify(() => findChild(app.root, "symptomQuizView") !== null)
            const quiz = findChild(app.root, "symptomQuizView")
            for (let step = 0; step < quiz.controller.totalSteps; ++step) {
                tryCompare(quiz.controller, "step", step)
                tryVerify(() => focused() && isInside(focused(), quiz) && focused().Accessible.role !== Accessible.Pane, 3000)
                if (!quiz.controller.continueEnabled)
                    keyClick(Qt.Key_Space)
                tryVerify(() => quiz.controller.continueEnabled || quiz.controller.showsSubmit)
                if (step + 1 < quiz.controller.totalSteps)
                    keyClick(Qt.Key_Return)
            }
            const submit = findChild(quiz, "quizSubmitButton")
            verify(submit)
            submit.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => quiz.controller.showingResult)
            const result = findChild(quiz, "symptomQuizResult")
            const stop = verifyLanded(app.root, result, "the result")
            compare(stop.Accessible.role, Accessible.Heading, "the result's first heading: " + nameOf(stop))
            if (!findChild(result, "quizPromptCallout").visible)
                compare(stop, findChild(result, "quizResultHeadline"), "the headline, the result's first heading")
        }

        // The daily log's dialog is named with its title and the day it edits, in the interface's
        // language.
        function test_theDailyLogDialogIsNamedWithItsDay_data() {
            return [{ tag: "vi", language: "vi" }, { tag: "en", language: "en" }]
        }
        function test_theDailyLogDialogIsNamedWithItsDay(data) {
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeController({ language: data.language }) })
            tryVerify(() => findChild(root, "homeView") !== null)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped)
            root.controller.navigator.showLog = true
            tryVerify(() => findChild(root, "dailyLogView") !== null)
            const view = findChild(root, "dailyLogView")
            verify(frames.waitFor(view))
            const title = findChild(view, "dailyLogTitle").text
            const day = findChild(view, "dailyLogDate").text
            verify(title.length > 0 && day.length > 0)
            const dialog = findChild(root, "dailyLogSheet")
            verify(dialog)
            const read = fixture.accessibleText(dialog.contentItem.parent)
            verify(read.name.indexOf(title) === 0, "named with its title: " + read.name)
            verify(read.name.indexOf(day) > 0, "named with its day: " + read.name)
            compare(read.name, view.controller.sheetName)
        }

        // Today's quick chips are check boxes: Space on one ticks its tag for the day and takes
        // it off again, and each time the bridge hears the new tick on the chip that keeps the
        // keyboard.
        function test_aQuickChipTellsItsTickWhereTheKeyboardIs() {
            const app = makeHome()
            const chip = findChild(app.today, "quickCheckIn-Calm")
            verify(chip)
            verify(frames.waitFor(chip))
            const before = fixture.accessible(chip)
            verify(before.checkable, "the chip reads as checkable")
            compare(before.checked, false)
            chip.forceActiveFocus(Qt.TabFocusReason)
            for (const ticked of [true, false]) {
                fixture.recordAccessibleUpdates()
                keyClick(Qt.Key_Space)
                tryCompare(chip, "isSelected", ticked, 3000)
                compare(focused(), chip, "the chip keeps the keyboard")
                compare(fixture.accessible(chip).checked, ticked, "the chip reads its tick")
                const heard = fixture.accessibleUpdates().filter(u => u.object === chip.objectName && u.kind === "checked")
                compare(heard.length, 1, "the bridge hears the tick: " + JSON.stringify(fixture.accessibleUpdates()))
                compare(heard[0].text, String(ticked))
            }
        }

        // The flows are one choice for the keyboard, as radio buttons are: the arrows go to the
        // next or previous flow (round the ends) and choose it, and Space on the chosen flow
        // keeps it. A click on the chosen flow still clears it.
        function test_theArrowsMoveThroughTheFlowsAndSpaceKeepsTheChosenOne() {
            const app = makeHome()
            app.root.controller.navigator.showLog = true
            tryVerify(() => findChild(app.root, "dailyLogView") !== null)
            const sheet = findChild(app.root, "dailyLogView")
            verify(frames.waitFor(sheet))
            const flows = ["flow-Spotting", "flow-Light", "flow-Medium", "flow-Heavy"]
            findChild(sheet, "flow-Light").forceActiveFocus(Qt.TabFocusReason)
            const steps = [{ key: Qt.Key_Space, lands: "flow-Light" },
                           { key: Qt.Key_Space, lands: "flow-Light" },
                           { key: Qt.Key_Right, lands: "flow-Medium" },
                           { key: Qt.Key_Down, lands: "flow-Heavy" },
                           { key: Qt.Key_Right, lands: "flow-Spotting" },
                           { key: Qt.Key_Left, lands: "flow-Heavy" },
                           { key: Qt.Key_Up, lands: "flow-Medium" },
                           { key: Qt.Key_Space, lands: "flow-Medium" }]
            for (let i = 0; i < steps.length; ++i) {
                keyClick(steps[i].key)
                const what = "key " + i + " (" + steps[i].key + ")"
                compare(nameOf(focused()), steps[i].lands, what + " moves the keyboard")
                for (const name of flows)
                    compare(fixture.accessible(findChild(sheet, name)).checked, name === steps[i].lands,
                            what + ": " + name)
            }
            mouseClick(findChild(sheet, "flow-Medium"))
            for (const name of flows)
                verify(!findChild(sheet, name).isSelected, "a click on the chosen flow clears it: " + name)
        }

        // The period editor's dialog is named with its title and the day it was opened for, in
        // the interface's language, as the daily log's is.
        function test_thePeriodEditorDialogIsNamedWithItsDay_data() {
            return [{ tag: "vi", language: "vi" }, { tag: "en", language: "en" }]
        }
        function test_thePeriodEditorDialogIsNamedWithItsDay(data) {
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeController({ language: data.language }) })
            tryVerify(() => findChild(root, "homeView") !== null)
            const home = findChild(root, "homeView")
            tryVerify(() => home.controller.bootstrapped)
            root.controller.navigator.showPeriod = true
            tryVerify(() => findChild(root, "periodEditor") !== null)
            const view = findChild(root, "periodEditor")
            verify(frames.waitFor(view))
            const dialog = findChild(root, "periodEditorSheet")
            const title = qsTrId("period_editor.title")
            const read = fixture.accessibleText(dialog.contentItem.parent)
            verify(read.name.indexOf(title) === 0 && read.name.length > title.length + 2,
                   "named with its title and more: " + read.name)
            const day = root.controller.navigator.selectedDate
            verify(read.name.indexOf(String(day.getDate())) > title.length, "named with its day: " + read.name)
            compare(read.name, view.controller.sheetName)
        }

        // On the onboarding's last step the keyboard stays on the button that now starts the
        // tracking: the step's news tells its new words too (the steps before say none).
        function test_theLastOnboardingStepSaysItsButtonsNewWords() {
            const root = createTemporaryObject(rootComponent, scene,
                                               { controller: fixture.makeController({ newUser: true }) })
            verify(root)
            tryVerify(() => findChild(root, "onboardingView") !== null, 3000)
            const view = findChild(root, "onboardingView")
            const tap = name => {
                tryVerify(() => findChild(view, name) !== null && findChild(view, name).visible
                          && findChild(view, name).enabled, 3000, name)
                const item = findChild(view, name)
                verify(frames.waitFor(item))
                mouseClick(item)
            }
            tap("ageConsent")
            tap("wellnessConsent")
            const button = findChild(view, "onboardingContinue")
            while (view.controller.step < view.controller.stepCount - 1) {
                const step = view.controller.step
                const words = button.text
                fixture.recordAccessibleUpdates()
                tap("onboardingContinue")
                tryVerify(() => view.controller.step === step + 1, 3000, "Continue on step " + step)
                tryVerify(() => fixture.accessibleUpdates().some(u => u.object === "onboardingStepNews"
                                                                 && u.kind === "show"), 3000)
                const said = fixture.accessibleUpdates().filter(u => u.object === "onboardingStepNews" && u.kind === "show")
                compare(said.length, 1, JSON.stringify(said))
                if (button.text === words) {
                    verify(said[0].text.indexOf(button.text) < 0, "step " + (step + 1) + ": " + said[0].text)
                } else {
                    compare(view.controller.step, view.controller.stepCount - 1, "only the last step renames it")
                    verify(said[0].text.indexOf(button.text) > 0,
                           "the last step tells the button's new words " + button.text + ": " + said[0].text)
                }
            }
            compare(button.text, qsTrId("onboarding.start_tracking"))
            compare(focused(), button, "the keyboard stays on the button")
        }

        // "Discard" in the daily log's question hands the keyboard straight back to what opened
        // the log: no control of the closing sheet holds it on the way, and the bridge is told
        // of no other focus.
        function test_discardHandsTheKeyboardStraightBack() {
            const app = makeHome()
            const opener = findChild(app.today, "todayEditLog")
            verify(frames.waitFor(opener))
            opener.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => findChild(app.root, "dailyLogView") !== null, 3000)
            const sheet = findChild(app.root, "dailyLogSheet")
            tryVerify(() => sheet.opened, 5000)
            const view = findChild(app.root, "dailyLogView")
            const chip = firstNamed(view, "tag-")
            chip.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => view.holdsEdits, 3000, "an edit")
            keyClick(Qt.Key_Escape)
            const question = findChild(app.root, "dailyLogCloseDialog")
            tryVerify(() => question.opened, 3000, "the question shows")
            findChild(question.contentItem, "dailyLogCloseDiscard").forceActiveFocus(Qt.TabFocusReason)
            // Every item the keyboard goes by, and whether it lies in the closing sheet or the question.
            const path = []
            const window = scene.Window.window
            const sheetItem = sheet.contentItem.parent
            const questionItem = question.contentItem.parent
            const note = () => {
                const item = window.activeFocusItem
                path.push({ name: nameOf(item), inside: !!item && (isInside(item, sheetItem) || isInside(item, questionItem)) })
            }
            window.activeFocusItemChanged.connect(note)
            fixture.recordAccessibleUpdates()
            keyClick(Qt.Key_Space)
            tryVerify(() => !sheet.visible && focused() === opener, 5000, "back on the opener: " + nameOf(focused()))
            window.activeFocusItemChanged.disconnect(note)
            verify(path.length > 0 && path[0].name === opener.objectName && !path.some(step => step.inside),
                   "the keyboard went by " + path.map(step => step.name).join(" › "))
            const told = fixture.accessibleUpdates().filter(u => u.kind === String(0x8005)).map(u => u.object)
            verify(told.every(name => name === opener.objectName), "the bridge was told of " + told.join(" › "))
        }

        // Accessibility that turns on once the first screen is up (the bridge asks the screen
        // reader's bus after the window shows) tells the item with the keyboard as focused, so
        // the screen reader reads where the user is, not the window alone.
        function test_accessibilityTurnedOnTellsWhereTheKeyboardIs() {
            fixture.deactivateAccessibility()
            const app = makeHome()
            tryVerify(() => focused() !== null && isInside(focused(), app.home), 5000,
                      "the keyboard is on Today: " + nameOf(focused()))
            const stop = focused()
            fixture.recordAccessibleUpdates()
            fixture.activateAccessibility()
            const focusEvent = String(0x8005)
            tryVerify(() => fixture.accessibleUpdates().some(u => u.kind === focusEvent && u.object === stop.objectName),
                      3000, "the bridge is told " + nameOf(stop) + " has the keyboard: "
                      + JSON.stringify(fixture.accessibleUpdates()))
            compare(focused(), stop)
            verifyLanded(app.root, app.home, "Today")
        }

        // The error alert's OK answers the screen reader's press as it answers a tap: the alert
        // closes and the error is cleared.
        function test_theErrorAlertsButtonAnswersThePress() {
            const root = createTemporaryObject(rootComponent, scene, { controller: fixture.makeController({ language: "en" }) })
            verify(root)
            root.store.errorMessage = "Could not save"
            const alert = findChild(root, "errorAlert")
            tryCompare(alert, "opened", true)
            const ok = findChild(alert.contentItem, "errorAlertButton")
            compare(ok.text, "OK")
            verify(!findChild(alert.contentItem, "errorAlertOtherButton").visible)
            compare(fixture.accessible(ok).name, "OK")
            verify(fixture.accessibleAction(ok, "Press"), "OK offers no Press")
            tryCompare(alert, "visible", false)
            verify(!root.controller.showErrorAlert)
            compare(root.store.errorMessage, "")
        }
    }
}
