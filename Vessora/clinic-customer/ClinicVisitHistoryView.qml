import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// Past clinic visits behind a privacy notice: one card per visit, newest first.
ClinicScreenFrame {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property ClinicVisitHistoryController controller: ClinicVisitHistoryController {
        clinic: view.clinic
        context: view.store.context
    }

    title: qsTrId("clinic.history.nav_title")
    identifier: "clinicHistoryScreen"
    badge: qsTrId("packages.example_badge")
    heading: qsTrId("clinic.history.title")
    subtitle: qsTrId("clinic.history.subtitle")

    Rectangle {
        objectName: "historyPrivacyNotice"
        Layout.fillWidth: true
        implicitHeight: privacy.implicitHeight + 2 * LUMAESpacing.medium
        radius: LUMAERadius.button
        color: LUMAEPalette.tintSubtle
        ClinicIconLabel {
            id: privacy
            x: LUMAESpacing.medium
            y: LUMAESpacing.medium
            width: parent.width - 2 * LUMAESpacing.medium
            symbol: "lock.shield"
            text: qsTrId("clinic.history.privacy_banner")
        }
    }
    LUMAEEmptyStateCard {
        objectName: "historyEmpty"
        visible: view.controller.visits.count === 0
        artwork: "LUMAEEmptyNoLogs"
        title: qsTrId("clinic.history.nav_title")
        message: qsTrId("clinic.history.empty")
    }
    rows: view.controller.visits
    row: LUMAECardSurface {
        id: card
        x: view.columnX
        width: view.columnWidth
        required property string key
        required property string date
        required property bool isExample
        required property string serviceTitleKey
        required property string clinicianName
        required property string customerName
        required property string summary
        required property string followUpNote

        objectName: "visitCard-" + key
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.small

        RowLayout {
            Layout.fillWidth: true
            LUMAEText {
                Layout.fillWidth: true
                text: card.date
                font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                color: LUMAEPalette.plum
            }
            LUMAEExampleBadge {
                visible: card.isExample
                text: qsTrId("packages.sample_tag")
            }
        }
        ClinicSectionTitle { text: qsTrId(card.serviceTitleKey) }
        ClinicIconLabel {
            Layout.fillWidth: true
            symbol: "stethoscope"
            text: card.clinicianName
        }
        LUMAEText {
            objectName: "visitCustomer"
            visible: card.customerName.length > 0
            Layout.fillWidth: true
            text: card.customerName
            font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
            color: LUMAEPalette.plum
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: LUMAEPalette.divider
        }
        LUMAEText {
            Layout.fillWidth: true
            text: card.summary
            wrapMode: Text.Wrap
            font: LUMAEType.subheadline
            color: LUMAEPalette.ink
        }
        ClinicIconLabel {
            objectName: "visitFollowUp"
            visible: card.followUpNote.length > 0
            Layout.fillWidth: true
            symbol: "arrow.turn.down.right"
            text: card.followUpNote
            color: LUMAEPalette.plum
        }
    }
}
