import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicCustomer

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: chatComponent
        ClinicChatView { anchors.fill: parent }
    }
    Component {
        id: stackComponent
        // The app's navigation stack, on which the screen's back and push act.
        LUMAENavigationStack {
            anchors.fill: parent
            initialItem: Item {}
        }
    }
    Component {
        id: coverComponent
        Item {}
    }
    // The screen as the home shows it: under the floating dock.
    Component {
        id: dockedComponent
        Item {
            id: docked
            required property AppStore store
            required property ClinicServices clinic
            property alias view: dockedView
            property alias dock: tabBar
            anchors.fill: parent
            ClinicChatView {
                id: dockedView
                anchors.fill: parent
                store: docked.store
                clinic: docked.clinic
            }
            LUMAETabBar {
                id: tabBar
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                items: [{ id: 0, title: "Hôm nay", icon: "", unselectedSymbol: "house", selectedSymbol: "house.fill" },
                        { id: 1, title: "Lịch", icon: "", unselectedSymbol: "calendar", selectedSymbol: "calendar" }]
            }
        }
    }
    Component {
        id: inboxComponent
        ClinicChatInboxView { anchors.fill: parent }
    }

    TestCase {
        name: "ClinicChatView"
        when: windowShown


        function test_firstMessageOfACustomerCreatesTheThread() {
            const view = createTemporaryObject(chatComponent, scene, fixture.makeDevice({ phone: "0987654321" }))
            tryVerify(() => findChild(view, "chatEmptyCard").visible)
            verify(findChild(view, "chatEmergencyBanner").visible)
            const urgent = findChild(view, "chatUrgentSwitch")
            verify(urgent.visible)
            verify(urgent.checked)

            const field = findChild(view, "chatMessageField")
            const send = findChild(view, "chatSendButton")
            field.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Space)
            verify(!send.enabled)
            compare(send.opacity, 0.4)
            for (const ch of "Hi")
                keyClick(ch)
            verify(send.enabled)
            mouseClick(send)
            tryVerify(() => findChild(view, "chatOwnBubble") !== null)
            verify(view.controller.threadID.length > 0)
            compare(field.text, "")
            verify(!findChild(view, "chatEmptyCard").visible)
            verify(findChild(view, "chatUrgentTag").visible)
        }

        function test_aFailingReloadKeepsTheThreadAndTheSentMessage() {
            const view = createTemporaryObject(chatComponent, scene, fixture.makeDevice({ role: "customer" }))
            tryCompare(view.controller.messages, "count", 2)
            fixture.setFailing("listMessages", true)
            view.controller.draftText = "Cảm ơn"
            findChild(view, "chatSendButton").clicked()
            tryCompare(view.controller.messages, "count", 3)
            verify(!findChild(view, "chatEmptyCard").visible)
        }

        function test_staffSeeNoUrgentSwitch() {
            const view = createTemporaryObject(chatComponent, scene, fixture.makeDevice({ role: "staff_clinical" }))
            tryCompare(view.controller.messages, "count", 2)
            verify(!findChild(view, "chatUrgentSwitch").visible)
        }

        function test_inboxRowOpensItsThread() {
            const inbox = createTemporaryObject(inboxComponent, scene, fixture.makeDevice({ role: "staff_reception" }))
            // The list places its rows when it lays out, before the frame.
            frames.waitFor(inbox)
            const row = findChild(inbox, "chatThread-thread-demo-01")
            verify(row)
            verify(findChild(row, "chatThreadUrgent").visible)
            mouseClick(row)
            tryCompare(inbox.stack, "depth", 2)
            tryCompare(inbox.stack.currentItem.controller, "threadID", "thread-demo-01")
            verify(findChild(inbox.stack.currentItem, "clinicBackButton").visible)
        }

        // One load of the thread each time the screen appears: pushed, uncovered again, or
        // made outside a stack.
        function test_oneLoadPerAppearance() {
            const stack = createTemporaryObject(stackComponent, scene)
            fixture.makeDevice({ role: "customer" })
            const device = fixture.makeDevice({ role: "customer" })
            stack.push(chatComponent, device, StackView.Immediate)
            const chat = stack.currentItem
            tryCompare(chat.controller.messages, "count", 2)
            wait(50)
            compare(fixture.calls("listMessages"), 1, "pushed: one load")
            stack.push(coverComponent, {}, StackView.Immediate)
            stack.pop(StackView.Immediate)
            tryCompare(stack, "currentItem", chat)
            tryVerify(() => fixture.calls("listMessages") === 2)
            wait(50)
            compare(fixture.calls("listMessages"), 2, "uncovered: one more")

            const alone = createTemporaryObject(chatComponent, scene, fixture.makeDevice({ role: "customer" }))
            tryCompare(alone.controller.messages, "count", 2)
            wait(50)
            compare(fixture.calls("listMessages"), 1, "outside a stack: one load")
        }

        // Enter sends the draft, Shift+Enter starts a new line; an empty draft sends nothing.
        function test_enterSendsAndShiftEnterBreaksTheLine() {
            const view = createTemporaryObject(chatComponent, scene, fixture.makeDevice({ role: "customer" }))
            tryCompare(view.controller.messages, "count", 2)
            const field = findChild(view, "chatMessageField")
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(fixture.calls("sendMessage"), 0)
            compare(field.text, "")
            keyClick("a")
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            keyClick("b")
            compare(field.text, "a\nb")
            compare(fixture.calls("sendMessage"), 0)
            keyClick(Qt.Key_Return)
            tryCompare(view.controller.messages, "count", 3)
            compare(fixture.calls("sendMessage"), 1)
            compare(field.text, "")
            keyClick("c")
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            tryCompare(view.controller.messages, "count", 4)
        }

        // What a screen reader says of a message, on its bubble and as it arrives, holds the
        // sender's name and the message as typed, place markers and all, then the time: neither
        // is read for markers of its own.
        function test_aMessageIsSaidAsTyped_data() {
            return [
                { tag: "en, markers", language: "en", name: "Lan %1 %2", body: "Đau bụng %1 %2", at: ", at ", urgent: "Urgent" },
                { tag: "vi, markers out of order", language: "vi", name: "%2 Mai %1", body: "%3 cả ngày %1%2 %%1", at: ", lúc ", urgent: "Khẩn" },
            ]
        }
        function test_aMessageIsSaidAsTyped(data) {
            const view = createTemporaryObject(chatComponent, scene,
                                               fixture.makeDevice({ language: data.language, phone: "0987654321", name: data.name }))
            tryVerify(() => findChild(view, "chatEmptyCard").visible)
            // The first message opens the thread; the second joins it and is said as it arrives.
            for (let sent = 1; sent <= 2; ++sent) {
                view.controller.draftText = data.body
                compare(findChild(view, "chatMessageField").text, data.body)
                findChild(view, "chatSendButton").clicked()
                tryCompare(view.controller.messages, "count", sent)
            }
            const row = view.controller.messages.row(1)
            compare(row.senderName, data.name)
            compare(row.body, data.body)
            verify(row.time.length > 0)
            const said = data.name + ": " + data.body + data.at + row.time + ", " + data.urgent
            const bubble = findChild(view, "chatOwnBubble")
            verify(bubble)
            compare(bubble.Accessible.name, said)
            compare(findChild(view, "chatArrivalNews").message, said)
        }

        // While one types, the field and the send button stay above the floating dock.
        function test_theComposerStaysAboveTheDock() {
            const docked = createTemporaryObject(dockedComponent, scene, fixture.makeDevice({ role: "customer" }))
            const view = docked.view
            tryCompare(view.controller.messages, "count", 2)
            const field = findChild(view, "chatMessageField")
            const send = findChild(view, "chatSendButton")
            const dockTop = docked.dock.mapToItem(docked, 0, 0).y
            mouseClick(field)
            verify(field.activeFocus)
            for (const ch of "Xin chao")
                keyClick(ch)
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            keyClick("x")
            frames.waitFor(view)
            verify(field.mapToItem(docked, 0, 0).y + field.height <= dockTop, "the field ends above the dock")
            verify(send.mapToItem(docked, 0, 0).y + send.height <= dockTop, "the send button ends above the dock")
        }
    }
}
