import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicStaff

// The customer pipeline: status filter chips, one card per customer (status pill, contact and
// birthday, assigned staff, notes, update button), and the edit sheet for status and notes.
Item {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property CustomerStatusController controller: CustomerStatusController {
        clinic: view.clinic
        context: view.store.context
    }

    // The page pushed on the stack, named as its frame.
    Accessible.role: Accessible.Pane
    Accessible.name: frame.title

    ClinicScreenFrame {
        id: frame
        anchors.fill: parent
        page: view
        title: qsTrId("clinic.crm.nav_title")
        identifier: "staffCustomerStatusScreen"
        topInset: LUMAESpacing.small
        bottomInset: 76
        badge: qsTrId("packages.example_badge")
        heading: qsTrId("clinic.crm.title")
        subtitle: qsTrId("clinic.crm.subtitle")

        StaffFilterChips {
            model: view.controller.filterChips
            onPicked: key => view.controller.selectFilter(key)
        }
        rows: view.controller.customers
        row: LUMAECardSurface {
            id: card
            x: frame.columnX
            width: frame.columnWidth
            required property string key
            required property string identifier
            required property string fullName
            required property string contactLine
            required property string statusKey
            required property bool statusHighlighted
            required property string assignedStaffName
            required property string staffNotes
            required property bool showsNotes
            objectName: "crmCard-" + key
            cornerRadius: LUMAERadius.large
            padding: LUMAESpacing.large
            spacing: LUMAESpacing.small
            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: LUMAESpacing.xxxSmall
                    LUMAEText {
                        Layout.fillWidth: true
                        text: card.fullName
                        wrapMode: Text.Wrap
                        font: LUMAEType.rowTitle
                        color: LUMAEPalette.plum
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        text: card.contactLine
                        wrapMode: Text.Wrap
                        font: LUMAEType.caption
                        color: LUMAEPalette.ink
                    }
                }
                ClinicStatusPill {
                    Layout.alignment: Qt.AlignTop
                    text: qsTrId(card.statusKey)
                    highlighted: card.statusHighlighted
                }
            }
            RowLayout {
                spacing: LUMAESpacing.xSmall
                LUMAESymbol {
                    name: "person.badge.shield.checkmark"
                    pointSize: 12
                    color: LUMAEPalette.ink
                }
                LUMAEText {
                    text: card.assignedStaffName
                    font: LUMAEType.caption
                    color: LUMAEPalette.ink
                }
            }
            LUMAEText {
                visible: card.showsNotes
                Layout.fillWidth: true
                text: card.staffNotes
                wrapMode: Text.Wrap
                font: LUMAEType.footnote
                color: LUMAEPalette.ink
            }
            LUMAEButton {
                objectName: card.identifier
                implicitWidth: updateText.implicitWidth + 2 * LUMAESpacing.medium
                implicitHeight: updateText.implicitHeight + 2 * LUMAESpacing.xSmall
                Accessible.name: updateText.text
                Accessible.description: card.fullName
                onClicked: view.controller.beginEdit(card.key)
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: LUMAEPalette.background
                    border.width: 1
                    border.color: LUMAEPalette.outlineStrong
                }
                LUMAEText {
                    id: updateText
                    anchors.centerIn: parent
                    text: qsTrId("clinic.crm.update_button")
                    font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                    color: LUMAEPalette.plum
                }
            }
        }
    }

    // The edit sheet, over the screen while a customer is being edited.
    LUMAESheet {
        objectName: "customerStatusEditSheetHost"
        // Named with the customer it edits.
        title: Localization.fill(qsTrId("a11y.value_pair"), [qsTrId("clinic.crm.edit_title"), view.controller.editName])
        shown: view.controller.editing
        onDismissed: view.controller.cancelEdit()
        content: Component {
            CustomerStatusEditSheet { controller: view.controller }
        }
    }
}
