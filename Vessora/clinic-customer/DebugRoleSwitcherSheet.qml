import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// The role switcher: one card per clinic role, the session's role marked; a tap (or Space or
// Return on a card the keyboard reached) switches the session to that role and closes the sheet
// once the facade has refreshed. The cards read as a group of radio buttons, the session's role
// checked. Closing tells the presenter by `closeRequested`.
ClinicSheetFrame {
    id: sheet
    required property AppStore store
    required property ClinicServices clinic
    // The sheet's state; a fresh one per presentation unless one is handed in.
    property RoleSwitcherController controller: RoleSwitcherController {
        clinic: sheet.clinic
        context: sheet.store.context
    }
    signal closeRequested()

    title: qsTrId("clinic.debug.nav_title")
    identifier: "debugRoleSwitcherSheet"
    closeIdentifier: "roleSwitcherCloseButton"
    spacing: LUMAESpacing.mediumLarge
    onCloseClicked: sheet.controller.dismiss()

    Connections {
        target: sheet.controller
        function onDismissed() { sheet.closeRequested() }
    }

    ClinicHeroHeader {
        spacing: LUMAESpacing.mediumLarge
        titleIsHeading: false
        badge: qsTrId("clinic.debug.badge")
        title: qsTrId("clinic.debug.title")
        subtitle: qsTrId("clinic.debug.subtitle")
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: LUMAESpacing.smallMedium
        Repeater {
            model: sheet.controller.roles
            delegate: Item {
                id: card
                required property string key
                required property string titleKey
                required property string descriptionKey
                required property bool selected
                required property string identifier

                objectName: identifier
                Layout.fillWidth: true
                implicitHeight: cardRow.implicitHeight + 2 * LUMAESpacing.mediumLarge
                activeFocusOnTab: true
                Accessible.role: Accessible.RadioButton
                Accessible.name: titleText.text
                Accessible.description: descriptionText.text
                Accessible.checkable: true
                Accessible.checked: selected
                // A reader may choose by either action a radio button offers.
                Accessible.onPressAction: sheet.controller.startChoose(key)
                Accessible.onToggleAction: sheet.controller.startChoose(key)

                Rectangle {
                    anchors.fill: parent
                    radius: LUMAERadius.xLarge
                    color: card.selected ? LUMAEPalette.tintFill
                                       : LUMAEPalette.cardVeiled
                    border.color: card.selected ? LUMAEPalette.plumFixed : LUMAEPalette.cardRimBold
                    border.width: card.selected ? 1.5 : 1
                }
                RowLayout {
                    id: cardRow
                    x: LUMAESpacing.mediumLarge
                    y: LUMAESpacing.mediumLarge
                    width: parent.width - 2 * LUMAESpacing.mediumLarge
                    spacing: LUMAESpacing.medium
                    LUMAESymbol {
                        objectName: "roleMark"
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: LUMAESpacing.xxxSmall
                        name: card.selected ? "checkmark.circle.fill" : "circle"
                        pointSize: 20
                        color: card.selected ? LUMAEPalette.terracotta : LUMAEPalette.mauve
                    }
                    // Positioned rather than laid out, so the description always stands below
                    // the title row's final height (see ClinicHeroHeader).
                    Column {
                        id: texts
                        Layout.fillWidth: true
                        spacing: LUMAESpacing.xxSmall
                        // The title, and the active pill centred beside it at the trailing edge.
                        Item {
                            width: texts.width
                            height: Math.max(titleText.implicitHeight, activePill.visible ? activePill.implicitHeight : 0)
                            LUMAEText {
                                id: titleText
                                anchors.left: parent.left
                                anchors.right: activePill.visible ? activePill.left : parent.right
                                anchors.rightMargin: activePill.visible ? LUMAESpacing.small : 0
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId(card.titleKey)
                                wrapMode: Text.WordWrap
                                font: LUMAEType.rowTitle
                                color: LUMAEPalette.plum
                            }
                            ClinicStatusPill {
                                id: activePill
                                objectName: "roleActivePill"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                visible: card.selected
                                text: qsTrId("clinic.debug.active")
                                highlighted: true
                            }
                        }
                        LUMAEText {
                            id: descriptionText
                            width: texts.width
                            text: qsTrId(card.descriptionKey)
                            wrapMode: Text.WordWrap
                            font: LUMAEType.caption
                            color: LUMAEPalette.ink
                        }
                    }
                }
                LUMAECardPressStyle {
                    pressedScale: 0.985
                    onClicked: sheet.controller.startChoose(card.key)
                }
                LUMAEFocusRing {
                    cornerRadius: LUMAERadius.xLarge
                    pressKeys: true
                    onActivated: sheet.controller.startChoose(card.key)
                }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: transportRow.implicitHeight + 2 * LUMAESpacing.medium
        radius: LUMAERadius.button
        color: LUMAEPalette.tintFaint
        RowLayout {
            id: transportRow
            x: LUMAESpacing.medium
            y: LUMAESpacing.medium
            width: parent.width - 2 * LUMAESpacing.medium
            spacing: LUMAESpacing.small
            LUMAESymbol {
                name: "externaldrive.badge.checkmark"
                pointSize: 15
                color: LUMAEPalette.copper
            }
            LUMAEText {
                Layout.fillWidth: true
                text: qsTrId("clinic.debug.transport_local")
                wrapMode: Text.WordWrap
                font: LUMAEType.caption
                color: LUMAEPalette.ink
            }
        }
    }
}
