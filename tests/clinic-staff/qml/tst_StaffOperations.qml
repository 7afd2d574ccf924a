import QtQuick
import QtTest
import Vessora.Core
import Vessora.ClinicStaff
import Vessora.ClinicCustomer

// The staff operations screens: the orders' progress bar and buttons, a ticked care item struck
// through after the refresh, the reminders' add sheet, the customer edit sheet, and a pipeline
// of a hundred thousand customers that builds only the cards on screen, as do the other screens
// over many stored records.
Item {
    id: scene
    width: 390
    height: 844
    // One store of many records of every kind, shared by the screens that list them.
    property var manyRecords: null
    readonly property int manyRecordsCount: 10000

    Component { id: ordersComponent; OrderStatusView { anchors.fill: parent } }
    Component { id: careComponent; PrePostCareView { anchors.fill: parent } }
    Component { id: remindersComponent; ClinicRemindersView { anchors.fill: parent } }
    Component { id: customersComponent; CustomerStatusCRMView { anchors.fill: parent } }
    Component { id: preRegistrationsComponent; ClinicPreRegistrationView { anchors.fill: parent } }
    Component { id: dailyStatusComponent; ClinicDailyStatusView { anchors.fill: parent } }
    Component { id: chatInboxComponent; ClinicChatInboxView { anchors.fill: parent } }
    Component { id: examCalendarComponent; ClinicExamCalendarView { anchors.fill: parent } }

    TestCase {
        name: "StaffOperations"
        when: windowShown

        function make(component, options) {
            const view = createTemporaryObject(component, scene, fixture.makeDevice(options || { role: "manager" }))
            verify(view)
            frames.waitFor(view)
            return view
        }
        // The sheet `name` of `view` once it has risen, as the item its controls stand in.
        function risenSheet(view, name) {
            const sheet = findChild(view, name)
            verify(sheet, name)
            tryCompare(sheet, "opened", true)
            verify(sheet.shownItem)
            return sheet.contentItem
        }
        function tapItem(root, name) {
            const item = findChild(root, name)
            verify(item, name)
            wait(30)
            mouseClick(item)
            return item
        }

        function test_ordersShowProgressAndStaffButtons() {
            const view = make(ordersComponent)
            verify(findChild(view, "clinicOrdersScreen"))
            const rows = view.controller.orders
            verify(rows.count > 0)
            for (let i = 0; i < rows.count; ++i) {
                const row = rows.row(i)
                const bar = findChild(view, "orderProgress-" + row.key)
                const fill = findChild(view, "orderProgressFill-" + row.key)
                compare(fill.width, Math.max(8, bar.width * Math.min(1, row.fraction)))
                compare(findChild(view, "orderAddSession-" + row.key).enabled, row.canAddSession)
            }
            const customer = make(ordersComponent, { role: "customer" })
            for (let i = 0; i < customer.controller.orders.count; ++i)
                compare(findChild(customer, "orderAddSession-" + customer.controller.orders.row(i).key).visible, false)
        }

        function test_tickedCareItemIsStruckThroughAfterTheRefresh() {
            const view = make(careComponent)
            const plan = view.controller.plans.row(0)
            const item = plan.items[0]
            tapItem(view, item.identifier)
            tryVerify(() => view.controller.plans.row(0).items[0].completed === !item.completed)
        }

        function test_addReminderSheetStartsFreshAndNeedsATitle() {
            const view = make(remindersComponent)
            tapItem(view, "addClinicReminderButton")
            const sheet = risenSheet(view, "addClinicReminderSheetHost")
            compare(view.controller.newKind, "post_appointment")
            compare(findChild(sheet, "newRemKind-post_appointment").selected, true)
            compare(findChild(sheet, "newReminderSave").enabled, false)
            const title = findChild(sheet, "newReminderTitle")
            title.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(findChild(sheet, "newReminderSave").enabled, false)
            keyClick(Qt.Key_A)
            compare(findChild(sheet, "newReminderSave").enabled, true)
            tapItem(sheet, "addReminderCancel")
            tryVerify(() => findChild(view, "addClinicReminderSheetHost").shownItem === null)
        }

        // The due day comes from a date picker with no range: months ahead, or back in time.
        function test_theReminderSheetTakesADateMonthsAway() {
            const view = make(remindersComponent)
            tapItem(view, "addClinicReminderButton")
            const sheet = risenSheet(view, "addClinicReminderSheetHost")
            compare(view.controller.newDueDayKey, "2026-03-17")
            for (let i = 0; i < 5; ++i)
                tapItem(sheet, "newReminderDueDay-nextMonth")
            tapItem(sheet, "newReminderDueDay-2026-08-21")
            compare(view.controller.newDueDayKey, "2026-08-21")
            compare(findChild(sheet, "newReminderDue").text, "August 21, 2026")
            for (let i = 0; i < 8; ++i)
                tapItem(sheet, "newReminderDueDay-previousMonth")
            tapItem(sheet, "newReminderDueDay-2025-12-31")
            compare(view.controller.newDueDayKey, "2025-12-31")

            findChild(sheet, "newReminderTitle").forceActiveFocus()
            keyClick(Qt.Key_A)
            const before = view.controller.reminders.count
            findChild(sheet, "newReminderSave").clicked()
            tryVerify(() => findChild(view, "addClinicReminderSheetHost").shownItem === null)
            compare(view.controller.reminders.count, before + 1)
        }

        function test_customerEditSheetOpensWithTheCustomer() {
            const view = make(customersComponent)
            const first = view.controller.customers.row(0)
            tapItem(view, first.identifier)
            const sheet = risenSheet(view, "customerStatusEditSheetHost")
            compare(findChild(sheet, "crmPick-" + view.controller.editStatus).selected, true)
            tapItem(sheet, "crmCancelButton")
            tryVerify(() => findChild(view, "customerStatusEditSheetHost").shownItem === null)
        }
    
        function countCards(item, prefix) {
            let n = 0
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName.startsWith(prefix || "crmCard-"))
                    ++n
                n += countCards(child, prefix)
            }
            return n
        }

        // The whole list scrolls, from the first customer to the last, while only the cards
        // near the screen exist.
        function test_aHundredThousandCustomersBuildOnlyTheCardsOnScreen() {
            const view = make(customersComponent, { role: "manager", customers: 100000 })
            tryVerify(() => view.controller.customers.count > 100000, 10000)
            frames.waitFor(view)
            const list = findChild(view, "staffCustomerStatusScreen")
            verify(list)
            const first = view.controller.customers.row(0)
            verify(findChild(list, "crmCard-" + first.key), "the first card shows")
            const built = countCards(list)
            verify(built > 0 && built < 40, "cards built: " + built)

            list.positionViewAtEnd()
            frames.waitFor(view)
            const last = view.controller.customers.row(view.controller.customers.count - 1)
            tryVerify(() => findChild(list, "crmCard-" + last.key) !== null, 5000, "the last card shows")
            const builtAtEnd = countCards(list)
            verify(builtAtEnd > 0 && builtAtEnd < 40, "cards built at the end: " + builtAtEnd)
        }
    
        // Each list of stored records scrolls from its first row to its last while only the rows
        // near the screen exist; the rows stay in the store's order.
        function test_manyRecordsBuildOnlyTheRowsOnScreen_data() {
            return [
                { tag: "pre-registrations", component: preRegistrationsComponent, list: "clinicPreRegScreen",
                  prefix: "preregEntry-", rows: view => view.controller.entries,
                  name: (rows, index) => "preregEntry-" + index },
                { tag: "daily check-ins", component: dailyStatusComponent, list: "clinicDailyStatusScreen",
                  prefix: "dailyCheckIn-", rows: view => view.controller.checkIns,
                  name: (rows, index) => "dailyCheckIn-" + index },
                { tag: "chat inbox", component: chatInboxComponent, list: "staffChatInboxScreen",
                  prefix: "chatThread-", rows: view => view.controller.threads,
                  name: (rows, index) => rows.row(index).identifier },
                { tag: "exams of the day", component: examCalendarComponent, list: "clinicExamCalendarScreen",
                  prefix: "examRow-", rows: view => view.controller.exams,
                  name: (rows, index) => "examRow-" + rows.row(index).key },
            ]
        }
        function test_manyRecordsBuildOnlyTheRowsOnScreen(data) {
            if (!scene.manyRecords)
                scene.manyRecords = fixture.makeDevice({ role: "manager", records: scene.manyRecordsCount })
            const view = createTemporaryObject(data.component, scene, scene.manyRecords)
            verify(view)
            const rows = data.rows(view)
            tryVerify(() => rows.count >= scene.manyRecordsCount, 10000)
            frames.waitFor(view)
            const list = findChild(view, data.list)
            verify(list)
            verify(findChild(list, data.name(rows, 0)), "the first row shows")
            const built = countCards(list, data.prefix)
            verify(built > 0 && built < 40, "rows built: " + built)

            list.positionViewAtEnd()
            frames.waitFor(view)
            tryVerify(() => findChild(list, data.name(rows, rows.count - 1)) !== null, 5000, "the last row shows")
            const builtAtEnd = countCards(list, data.prefix)
            verify(builtAtEnd > 0 && builtAtEnd < 40, "rows built at the end: " + builtAtEnd)
        }
    }
}
