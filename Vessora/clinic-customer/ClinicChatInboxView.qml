import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// The staff's chat inbox: the loaded threads, newest activity first, each opening its chat on
// the inbox's own navigation stack.
Item {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property ClinicChatInboxController controller: ClinicChatInboxController {
        clinic: view.clinic
        context: view.store.context
    }
    readonly property alias stack: stack

    Component {
        id: chatScreen
        ClinicChatView {}
    }

    LUMAENavigationStack {
        id: stack
        anchors.fill: parent
        initialItem: Item {
            LUMAEBlushBackground {
                anchors.fill: parent
                paperGrain: false
            }
            // The title and the emergency note open the list; only the threads near the screen
            // are built.
            ListView {
                id: scroll
                objectName: "staffChatInboxScreen"
                readonly property real columnWidth: width - 2 * LUMAESpacing.xLarge
                anchors.fill: parent
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                spacing: LUMAESpacing.mediumLarge
                ScrollIndicator.vertical: ScrollIndicator { Accessible.name: qsTrId("a11y.scroll_page") }
                // A thread the keyboard reaches shows whole, above the tab bar.
                LUMAEFocusScroll.enabled: true
                LUMAEFocusScroll.bottomInset: 124
                model: view.controller.threads

                header: Item {
                    width: scroll.width
                    height: column.y + column.implicitHeight + (scroll.count > 0 ? scroll.spacing : 0)

                    ColumnLayout {
                        id: column
                        x: LUMAESpacing.xLarge
                        y: LUMAESpacing.smallMedium
                        width: scroll.columnWidth
                        spacing: LUMAESpacing.mediumLarge

                        RowLayout {
                            Layout.fillWidth: true
                            LUMAEText {
                                Layout.fillWidth: true
                                text: qsTrId("clinic.chat.inbox_title")
                                wrapMode: Text.WordWrap
                                font: LUMAEType.screenTitle
                                color: LUMAEPalette.plum
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            LUMAEExampleBadge { text: qsTrId("packages.sample_tag") }
                        }
                        Rectangle {
                            objectName: "chatInboxEmergency"
                            Layout.fillWidth: true
                            implicitHeight: emergency.implicitHeight + 2 * LUMAESpacing.medium
                            radius: LUMAERadius.button
                            color: LUMAEPalette.tintSoft
                            ClinicIconLabel {
                                id: emergency
                                x: LUMAESpacing.medium
                                y: LUMAESpacing.medium
                                width: parent.width - 2 * LUMAESpacing.medium
                                symbol: "cross.case.fill"
                                text: qsTrId("clinic.chat.emergency_body")
                            }
                        }
                    }
                }
                footer: Item {
                    width: scroll.width
                    height: 124
                }

                delegate: Item {
                    id: row
                    required property string key
                    required property string identifier
                    required property string customerName
                    required property string preview
                    required property string phoneTime
                    required property bool isUrgent

                    objectName: identifier
                    x: LUMAESpacing.xLarge
                    width: scroll.columnWidth
                    implicitHeight: surface.implicitHeight
                    // A stop of its own: Tab reaches each thread, Space or Return opens it.
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: customerName + ". " + preview
                    Accessible.onPressAction: view.openThread(key)

                    LUMAECardSurface {
                        id: surface
                        width: parent.width
                        cornerRadius: 18
                        padding: LUMAESpacing.mediumLarge
                        spacing: LUMAESpacing.xSmall

                        RowLayout {
                            Layout.fillWidth: true
                            LUMAEText {
                                Layout.fillWidth: true
                                text: row.customerName
                                elide: Text.ElideRight
                                font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                                color: LUMAEPalette.plum
                            }
                            ClinicStatusPill {
                                objectName: "chatThreadUrgent"
                                visible: row.isUrgent
                                text: qsTrId("clinic.chat.urgent_tag")
                                highlighted: true
                            }
                        }
                        LUMAEText {
                            Layout.fillWidth: true
                            text: row.preview
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font: LUMAEType.footnote
                            color: LUMAEPalette.ink
                        }
                        LUMAEText {
                            Layout.fillWidth: true
                            text: row.phoneTime
                            font: LUMAEType.caption2
                            color: LUMAEPalette.inkAside
                        }
                    }
                    LUMAECardPressStyle {
                        target: surface
                        pressedScale: 0.985
                        onClicked: view.openThread(row.key)
                    }
                    LUMAEFocusRing {
                        cornerRadius: 18
                        pressKeys: true
                        onActivated: view.openThread(row.key)
                    }
                }
            }
        }
    }

    // Pushes the chat of one thread onto the inbox's stack.
    function openThread(threadID) {
        stack.show(chatScreen, { store: view.store, clinic: view.clinic, initialThreadID: threadID })
    }
}
