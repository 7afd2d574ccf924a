import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicStaff

// The package orders: one card per order with its status, session progress and price; staff
// also see the customer and can add a completed session or mark the order completed.
ClinicScreenFrame {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property OrderStatusController controller: OrderStatusController {
        clinic: view.clinic
        context: view.store.context
    }

    title: qsTrId("clinic.order.nav_title")
    identifier: "clinicOrdersScreen"
    topInset: LUMAESpacing.small
    bottomInset: 76
    badge: qsTrId("packages.example_badge")
    heading: qsTrId(controller.titleKey)
    subtitle: qsTrId(controller.subtitleKey)

    LUMAECardSurface {
        objectName: "clinicOrdersEmpty"
        visible: view.controller.empty
        cornerRadius: 18
        padding: LUMAESpacing.large
        LUMAEText {
            Layout.fillWidth: true
            text: qsTrId("clinic.order.empty")
            wrapMode: Text.Wrap
            font: LUMAEType.subheadline
            color: LUMAEPalette.ink
        }
    }
    rows: view.controller.orders
    row: LUMAECardSurface {
        id: card
        x: view.columnX
        width: view.columnWidth
        required property string key
        required property string identifier
        required property string packageTitleKey
        required property string customerName
        required property string statusKey
        required property bool statusHighlighted
        required property string sessionsText
        required property string price
        required property string spokenSummary
        required property real fraction
        required property bool canAddSession
        required property bool showsMarkCompleted
        objectName: identifier
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.smallMedium
        RowLayout {
            Layout.fillWidth: true
            // The card's values read as one line: package, customer, status, sessions and price.
            Accessible.role: Accessible.StaticText
            Accessible.name: card.spokenSummary
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId(card.packageTitleKey)
                    wrapMode: Text.Wrap
                    font: LUMAEType.rowTitle
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    visible: view.controller.staffViewer
                    Layout.fillWidth: true
                    text: card.customerName
                    font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                    color: LUMAEPalette.ink
                }
            }
            ClinicStatusPill {
                Layout.alignment: Qt.AlignTop
                text: qsTrId(card.statusKey)
                highlighted: card.statusHighlighted
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.xSmall
            RowLayout {
                Layout.fillWidth: true
                LUMAEText {
                    Layout.fillWidth: true
                    text: card.sessionsText
                    font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                    color: LUMAEPalette.ink
                }
                LUMAEText {
                    text: card.price
                    font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                    color: LUMAEPalette.plum
                }
            }
            Item {
                objectName: "orderProgress-" + card.key
                Layout.fillWidth: true
                implicitHeight: 7
                readonly property real fillWidth: Math.max(8, width * Math.min(1, Math.max(0, card.fraction)))
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: LUMAEPalette.hairline
                }
                Rectangle {
                    objectName: "orderProgressFill-" + card.key
                    width: parent.fillWidth
                    height: parent.height
                    radius: height / 2
                    color: LUMAEPalette.plumFixed
                }
            }
        }
        Rectangle {
            visible: view.controller.staffViewer
            Layout.fillWidth: true
            implicitHeight: 1
            color: LUMAEPalette.divider
        }
        RowLayout {
            visible: view.controller.staffViewer
            spacing: LUMAESpacing.small
            LUMAEButton {
                objectName: "orderAddSession-" + card.key
                enabled: card.canAddSession
                disabledOpacity: 0.45
                implicitWidth: addRow.implicitWidth + 2 * LUMAESpacing.medium
                implicitHeight: addRow.implicitHeight + 2 * LUMAESpacing.xSmall
                Accessible.name: addText.text
                Accessible.description: card.spokenSummary
                onClicked: view.controller.startAddSession(card.key)
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: LUMAEPalette.plumFixed
                }
                Row {
                    id: addRow
                    anchors.centerIn: parent
                    spacing: LUMAESpacing.xxSmall
                    LUMAESymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus.circle.fill"
                        pointSize: 12
                        color: LUMAEPalette.onAccent
                    }
                    LUMAEText {
                        id: addText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("clinic.order.add_session")
                        font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                        color: LUMAEPalette.onAccent
                    }
                }
            }
            LUMAEButton {
                objectName: "orderMarkCompleted-" + card.key
                visible: card.showsMarkCompleted
                implicitWidth: doneText.implicitWidth + 2 * LUMAESpacing.medium
                implicitHeight: doneText.implicitHeight + 2 * LUMAESpacing.xSmall
                Accessible.name: doneText.text
                Accessible.description: card.spokenSummary
                onClicked: view.controller.startMarkCompleted(card.key)
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: LUMAEPalette.background
                    border.width: 1
                    border.color: LUMAEPalette.outlineStrong
                }
                LUMAEText {
                    id: doneText
                    anchors.centerIn: parent
                    text: qsTrId("clinic.order.mark_completed")
                    font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                    color: LUMAEPalette.plum
                }
            }
        }
    }
}
