import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.App

// The lock screen: asks for the six-digit PIN while the journal is locked. The entered PIN
// and the last answer live only as long as this screen.
Rectangle {
    id: lockView
    objectName: "lockView"

    required property AppStore store
    // The text the last unlock attempt answered (empty on success or before any attempt).
    property string message: ""

    color: LUMAEPalette.background

    // The PIN is checked off the main thread; the answer comes back through the store.
    function unlock() {
        if (unlockButton.enabled)
            lockView.store.startUnlock(pinField.text)
    }

    // Return or Enter anywhere on the screen unlocks, like the button (a focused button
    // takes its own key first).
    Keys.onReturnPressed: unlock()
    Keys.onEnterPressed: unlock()

    Connections {
        target: lockView.store
        function onUnlockAnswered(message) {
            lockView.message = message
            unlockNews.say(message)
            pinField.text = ""
            // After a wrong PIN the next one can be typed at once.
            pinField.forceActiveFocus()
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 64)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(parent.width, 480) - 64
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32, (parent.height - implicitHeight) / 2)
            spacing: 22

            LUMAEWordmark {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 36
                Layout.preferredWidth: 150
            }
            LUMAESymbol {
                Layout.alignment: Qt.AlignHCenter
                name: "lock.shield"
                pointSize: 40
                color: LUMAEPalette.accent
            }
            LUMAEText {
                objectName: "lockTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("lock.title")
                font: LUMAEType.serif(LUMAEType.largeTitle, Font.Bold)
                color: LUMAEPalette.plum
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            LUMAEText {
                Layout.fillWidth: true
                Layout.topMargin: -10
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("lock.subtitle")
                font: LUMAEType.callout
                lineHeight: 1.15
                color: LUMAEPalette.inkDescription
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            LUMAEPinField {
                id: pinField
                objectName: "unlockPIN"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                horizontalAlignment: TextInput.AlignHCenter
                placeholderText: qsTrId("lock.pin_placeholder")
                font: LUMAEType.tracked(LUMAEType.title3, text.length > 0 ? 6 : 0)
                // The field has the keyboard as soon as the lock screen shows.
                focus: true
                accessibleDescription: qsTrId("lock.a11y.pin_hint")
                background: Rectangle {
                    radius: LUMAERadius.field
                    color: LUMAEPalette.card
                    border.width: pinField.activeFocus ? 1.5 : 1
                    border.color: pinField.activeFocus ? LUMAEPalette.accent
                                                       : LUMAEPalette.outlineBold
                }
            }
            PrimaryActionStyle {
                id: unlockButton
                objectName: "unlockButton"
                enabled: !lockView.store.unlocking && AppShell.canUnlock(pinField.text)
                text: qsTrId("lock.unlock")
                Accessible.name: text
                onClicked: lockView.unlock()
            }
            LUMAEText {
                objectName: "unlockMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: lockView.message
                font: LUMAEType.callout
                color: LUMAEPalette.error
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: text.length === 0
                // A wrong PIN is said at once, not only shown.
                LUMAEAnnouncer { id: unlockNews }
            }
            LUMAEText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("lock.footer")
                font: LUMAEType.caption
                color: LUMAEPalette.inkTertiary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
