import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// One chat thread with the clinic: the emergency banner on top, the messages as bubbles (own on
// the trailing side), and the composer with the urgent switch (not for staff) at the bottom.
Item {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    // The thread to open; empty: the most recent thread of the session.
    property string initialThreadID: ""
    property ClinicChatController controller: ClinicChatController {
        clinic: view.clinic
        context: view.store.context
        initialThreadID: view.initialThreadID
    }

    readonly property bool canGoBack: StackView.view !== null && StackView.index > 0
    // The pushed page takes the keyboard as it comes: a screen reader says which page it is.
    Accessible.role: Accessible.Pane
    Accessible.name: bar.title

    // One load each time the screen appears: on a stack when it becomes the top screen (pushed,
    // or uncovered by a pop), elsewhere once when it is made.
    Component.onCompleted: {
        if (StackView.view === null)
            controller.startAppear()
    }
    StackView.onActivating: controller.startAppear()

    // A message that joins the open thread is said as it arrives; the thread's first load is not.
    LUMAEAnnouncer {
        id: arrivalNews
        objectName: "chatArrivalNews"
    }
    Connections {
        id: arrivals
        target: view.controller.messages
        property int seenCount: -1
        function onCountChanged() {
            const rows = view.controller.messages
            if (seenCount >= 0 && rows.count > seenCount) {
                const row = rows.row(rows.count - 1)
                arrivalNews.say(row.spoken)
            }
            seenCount = rows.count
        }
    }
    Connections {
        target: view.controller
        function onThreadIDChanged() { arrivals.seenCount = -1 }
    }

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: false
    }
    ClinicNavigationBar {
        id: bar
        width: parent.width
        z: 1
        title: qsTrId("clinic.chat.nav_title")
        showsBack: view.canGoBack
        onBackClicked: {
            const stack = view.StackView.view as LUMAENavigationStack
            if (stack)
                stack.back()
        }
    }

    Rectangle {
        id: banner
        objectName: "chatEmergencyBanner"
        anchors.top: bar.bottom
        anchors.topMargin: LUMAESpacing.small
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: LUMAESpacing.large
        anchors.rightMargin: LUMAESpacing.large
        implicitHeight: bannerRow.implicitHeight + 2 * LUMAESpacing.medium
        radius: LUMAERadius.card
        color: LUMAEPalette.tintFill
        border.color: LUMAEPalette.accentStroke
        border.width: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: bannerTitle.text + ". " + bannerBody.text
        LUMAEAppear { target: banner; index: 0 }
        RowLayout {
            id: bannerRow
            x: LUMAESpacing.medium
            y: LUMAESpacing.medium
            width: parent.width - 2 * LUMAESpacing.medium
            spacing: LUMAESpacing.smallMedium
            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 30
                implicitHeight: 30
                radius: 15
                color: LUMAEPalette.plumFixed
                LUMAESymbol {
                    anchors.centerIn: parent
                    name: "cross.case.fill"
                    pointSize: 13
                    color: LUMAEPalette.onAccent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    id: bannerTitle
                    Layout.fillWidth: true
                    text: qsTrId("clinic.chat.emergency_title")
                    font: LUMAEType.weighted(LUMAEType.caption, Font.Bold)
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    id: bannerBody
                    Layout.fillWidth: true
                    text: qsTrId("clinic.chat.emergency_body")
                    wrapMode: Text.WordWrap
                    font: LUMAEType.caption2
                    color: LUMAEPalette.ink
                }
            }
        }
    }

    // The thread scrolls as one list: the welcome card while it is empty, then one row per
    // message, built only while near the screen.
    ListView {
        id: list
        objectName: "clinicChatScreen"
        // The keys of the messages whose rows have entered already.
        property var enteredKeys: ({})
        function entered(key: string): bool {
            const before = enteredKeys[key] === true
            enteredKeys[key] = true
            return before
        }
        anchors.top: banner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composer.top
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        spacing: LUMAESpacing.smallMedium
        model: view.controller.messages
        ScrollIndicator.vertical: ScrollIndicator { Accessible.name: qsTrId("a11y.scroll_page") }
        // A page at its top stays there when the part above the rows grows or shrinks as its
        // content loads, as a plain scrolling column would.
        property real keptOriginY: 0
        onOriginYChanged: {
            if (contentY === keptOriginY)
                contentY = originY
            keptOriginY = originY
        }

        header: Item {
            width: list.width
            height: LUMAESpacing.medium + (emptyCard.visible ? emptyCard.implicitHeight : 0)
            LUMAEEmptyStateCard {
                id: emptyCard
                objectName: "chatEmptyCard"
                x: LUMAESpacing.large
                y: LUMAESpacing.medium
                width: messages.width
                visible: view.controller.messages.count === 0
                artwork: "LUMAEEmptyChatWelcome"
                title: qsTrId("clinic.chat.nav_title")
                message: qsTrId("clinic.chat.empty")
                LUMAEAppear { target: emptyCard; index: 1 }
            }
        }
        footer: Item {
            width: list.width
            height: LUMAESpacing.xxLarge
        }
        // The width of the messages' column.
        Item {
            id: messages
            width: list.width - 2 * LUMAESpacing.large
        }

        delegate: RowLayout {
            id: bubbleRow
            required property string key
            required property bool own
            required property string senderName
            required property string body
            required property bool bodyCut
            required property string time
            required property bool isUrgent
            required property string spoken
            required property int appearIndex

            objectName: "chatMessage-" + key
            x: LUMAESpacing.large
            width: messages.width
            spacing: 0
            // A message enters the first time its row is built, not again when the row is
            // built anew after scrolling away and back.
            LUMAEAppear {
                target: list.entered(bubbleRow.key) ? null : bubbleRow
                index: bubbleRow.appearIndex
            }
            Item {
                visible: bubbleRow.own
                Layout.fillWidth: true
                Layout.minimumWidth: 40
            }
            Rectangle {
                objectName: bubbleRow.own ? "chatOwnBubble" : "chatOtherBubble"
                readonly property real maxWidth: messages.width - 40
                Layout.preferredWidth: Math.min(maxWidth, bubbleColumn.implicitWidth + 2 * LUMAESpacing.medium)
                implicitHeight: bubbleColumn.implicitHeight + 2 * LUMAESpacing.medium
                radius: LUMAERadius.card
                color: bubbleRow.own ? LUMAEPalette.plumFixed : LUMAEPalette.cardTranslucent
                border.width: bubbleRow.own ? 0 : 1
                border.color: LUMAEPalette.outline
                Accessible.role: Accessible.StaticText
                Accessible.name: bubbleRow.spoken
                ColumnLayout {
                    id: bubbleColumn
                    x: LUMAESpacing.medium
                    y: LUMAESpacing.medium
                    width: parent.width - 2 * LUMAESpacing.medium
                    spacing: LUMAESpacing.xxSmall
                    RowLayout {
                        Layout.alignment: bubbleRow.own ? Qt.AlignRight : Qt.AlignLeft
                        spacing: LUMAESpacing.xSmall
                        LUMAEText {
                            Accessible.ignored: true // read in the bubble's name
                            text: bubbleRow.senderName
                            font: LUMAEType.weighted(LUMAEType.caption2, Font.DemiBold)
                            color: bubbleRow.own ? LUMAEPalette.onAccentStrong : LUMAEPalette.plum
                        }
                        Rectangle {
                            objectName: "chatUrgentTag"
                            visible: bubbleRow.isUrgent
                            implicitWidth: urgentText.implicitWidth + 2 * LUMAESpacing.xSmall
                            implicitHeight: urgentText.implicitHeight + 2 * LUMAESpacing.xxxSmall
                            radius: height / 2
                            color: bubbleRow.own ? LUMAEPalette.onAccent : LUMAEPalette.plumFixed
                            LUMAEText {
                                id: urgentText
                                anchors.centerIn: parent
                                Accessible.ignored: true // read in the bubble's name
                                text: qsTrId("clinic.chat.urgent_tag")
                                font: LUMAEType.weighted(LUMAEType.caption2, Font.Bold)
                                color: bubbleRow.own ? LUMAEPalette.plumFixed : LUMAEPalette.onAccent
                            }
                        }
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        Layout.maximumWidth: messages.width - 40 - 2 * LUMAESpacing.medium
                        horizontalAlignment: bubbleRow.own ? Text.AlignRight : Text.AlignLeft
                        text: bubbleRow.body
                        Accessible.ignored: true // read in the bubble's name
                        wrapMode: Text.Wrap
                        font: LUMAEType.subheadline
                        color: bubbleRow.own ? LUMAEPalette.onAccent : LUMAEPalette.ink
                    }
                    // A message too long for its bubble ends in an ellipsis; the whole opens
                    // read-only in a sheet.
                    LUMAETextButton {
                        objectName: "chatShowWholeMessage"
                        Layout.alignment: bubbleRow.own ? Qt.AlignRight : Qt.AlignLeft
                        visible: bubbleRow.bodyCut
                        text: qsTrId("clinic.chat.show_whole_message")
                        font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                        color: bubbleRow.own ? LUMAEPalette.onAccent : LUMAEPalette.plum
                        onClicked: view.controller.showWholeMessage(bubbleRow.key)
                    }
                    LUMAEText {
                        Layout.alignment: bubbleRow.own ? Qt.AlignRight : Qt.AlignLeft
                        text: bubbleRow.time
                        Accessible.ignored: true // read in the bubble's name
                        font: LUMAEType.caption2
                        color: bubbleRow.own ? LUMAEPalette.onAccentSecondary
                                             : LUMAEPalette.inkSectionLabel
                    }
                }
            }
            Item {
                visible: !bubbleRow.own
                Layout.fillWidth: true
                Layout.minimumWidth: 40
            }
        }
    }

    Rectangle {
        id: composer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Below the field: room for the floating dock, which stays on screen while one types
        // (no on-screen keyboard covers it on the desktop).
        implicitHeight: composerColumn.implicitHeight + LUMAESpacing.smallMedium + 100
        color: LUMAEPalette.cardBar
        ColumnLayout {
            id: composerColumn
            x: LUMAESpacing.large
            y: LUMAESpacing.smallMedium
            width: parent.width - 2 * LUMAESpacing.large
            spacing: LUMAESpacing.xSmall
            RowLayout {
                visible: view.controller.showsUrgentSwitch
                Layout.fillWidth: true
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId("clinic.chat.mark_urgent")
                    wrapMode: Text.WordWrap
                    font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                    color: LUMAEPalette.ink
                }
                LUMAESwitch {
                    objectName: "chatUrgentSwitch"
                    checked: view.controller.markUrgent
                    Accessible.name: qsTrId("clinic.chat.mark_urgent")
                    onToggled: view.controller.markUrgent = checked
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.small
                LUMAETextArea {
                    id: field
                    objectName: "chatMessageField"
                    minimumLines: 1
                    maximumLines: 3
                    verticalPadding: 9
                    radius: 18
                    fillColor: LUMAEPalette.cardFrosted
                    placeholderText: qsTrId("clinic.chat.placeholder")
                    accessibleName: qsTrId("clinic.chat.a11y.message")
                    text: view.controller.draftText
                    onTextChanged: if (text !== view.controller.draftText) view.controller.draftText = text
                    // Enter sends, Shift+Enter starts a new line.
                    returnSubmits: true
                    onSubmitted: view.controller.startSend()
                }
                LUMAEButton {
                    id: sendButton
                    objectName: "chatSendButton"
                    focusRadius: width / 2
                    implicitWidth: 40
                    implicitHeight: 40
                    enabled: view.controller.sendEnabled
                    opacity: view.controller.draftFilled ? 1 : 0.4
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("clinic.chat.send")
                    // Sent, the button is disabled until the next message: the keyboard goes
                    // back to the composer.
                    onClicked: {
                        const held = sendButton.activeFocus
                        view.controller.startSend()
                        if (held)
                            field.forceActiveFocus()
                    }
                    contentItem: Item {
                        LUMAESymbol {
                            anchors.centerIn: parent
                            name: "paperplane.fill"
                            pointSize: 16
                            color: LUMAEPalette.onAccent
                        }
                    }
                    background: Rectangle {
                        radius: width / 2
                        color: LUMAEPalette.plumFixed
                    }
                }
            }
        }
    }

    ClinicWholeTextSheet { whole: view.controller.wholeText }
}
