import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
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
            const row = findChild(inbox, "chatThread-thread-demo-01")
            verify(row)
            verify(findChild(row, "chatThreadUrgent").visible)
            mouseClick(row)
            tryCompare(inbox.stack, "depth", 2)
            tryCompare(inbox.stack.currentItem.controller, "threadID", "thread-demo-01")
            verify(findChild(inbox.stack.currentItem, "clinicBackButton").visible)
        }
    }
}
