import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// Pre-registration: the form (not for staff) and the pre-registrations the session may see.
ClinicScreenFrame {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property ClinicPreRegistrationController controller: ClinicPreRegistrationController {
        clinic: view.clinic
        context: view.store.context
    }

    title: qsTrId("clinic.prereg.nav_title")
    identifier: "clinicPreRegScreen"
    badge: qsTrId("packages.example_badge")
    heading: qsTrId("clinic.prereg.title")
    subtitle: qsTrId("clinic.prereg.subtitle")

    Component.onCompleted: controller.prefillFromSession()
    StackView.onActivating: controller.prefillFromSession()

    Rectangle {
        objectName: "preregSuccessBanner"
        visible: view.controller.submittedBanner
        Layout.fillWidth: true
        implicitHeight: success.implicitHeight + 2 * LUMAESpacing.medium
        radius: LUMAERadius.button
        color: LUMAEPalette.tintFill
        ClinicIconLabel {
            id: success
            x: LUMAESpacing.medium
            y: LUMAESpacing.medium
            width: parent.width - 2 * LUMAESpacing.medium
            symbol: "checkmark.circle.fill"
            text: qsTrId("clinic.prereg.success")
            font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
            color: LUMAEPalette.plum
        }
    }

    LUMAECardSurface {
        objectName: "preregForm"
        visible: !view.controller.staffViewer
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.medium

        ClinicFormLabel { text: qsTrId("clinic.prereg.name_label") }
        LUMAETextField {
            objectName: "preregNameField"
            label: qsTrId("clinic.prereg.name_label")
            placeholderText: qsTrId("clinic.auth.name_placeholder")
            text: view.controller.fullName
            onTextEdited: view.controller.fullName = text
        }
        ClinicFormLabel { text: qsTrId("clinic.auth.phone_label") }
        LUMAETextField {
            objectName: "preregPhoneField"
            label: qsTrId("clinic.auth.phone_label")
            placeholderText: qsTrId("clinic.auth.phone_placeholder")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: view.controller.phone
            onTextEdited: view.controller.phone = text
        }
        ClinicFormLabel { text: qsTrId("clinic.prereg.package_label") }
        ComboBox {
            id: packagePicker
            objectName: "preregPackagePicker"
            Layout.fillWidth: true
            model: view.controller.packageOptions
            textRole: "title"
            valueRole: "key"
            currentIndex: view.controller.selectedPackageIndex
            font: LUMAEType.subheadline
            Accessible.name: qsTrId("clinic.prereg.package_label")
            onActivated: view.controller.selectedPackageID = currentValue
            contentItem: LUMAEText {
                leftPadding: LUMAESpacing.medium
                rightPadding: LUMAESpacing.xLarge
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: packagePicker.displayText
                font: packagePicker.font
                color: LUMAEPalette.plum
            }
            // The list's rows draw the package titles as they stand, as the field above does.
            delegate: ItemDelegate {
                id: option
                required property int index
                required property string title
                width: ListView.view.width
                text: title
                highlighted: packagePicker.highlightedIndex === index
                hoverEnabled: packagePicker.hoverEnabled
                font.weight: packagePicker.currentIndex === index ? Font.DemiBold : Font.Normal
                contentItem: LUMAEText {
                    text: option.text
                    font: option.font
                    color: option.highlighted ? packagePicker.palette.highlightedText : packagePicker.palette.text
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
            background: Rectangle {
                implicitHeight: 44
                radius: LUMAERadius.field
                color: LUMAEPalette.background
                border.width: 1
                border.color: LUMAEPalette.fieldOutline
            }
        }
        ClinicFormLabel { text: qsTrId("clinic.prereg.timeframe_label") }
        LUMAETextField {
            objectName: "preregTimeframeField"
            label: qsTrId("clinic.prereg.timeframe_label")
            placeholderText: qsTrId("clinic.prereg.timeframe_placeholder")
            text: view.controller.preferredTimeframe
            onTextEdited: view.controller.preferredTimeframe = text
        }
        ClinicFormLabel { text: qsTrId("clinic.prereg.notes_label") }
        LUMAETextArea {
            objectName: "preregNotesField"
            accessibleName: qsTrId("clinic.prereg.notes_label")
            minimumLines: 2
            maximumLines: 5
            placeholderText: qsTrId("clinic.prereg.notes_placeholder")
            text: view.controller.notes
            onTextChanged: if (text !== view.controller.notes) view.controller.notes = text
        }
        LUMAEText {
            objectName: "preregError"
            visible: view.controller.message.shown
            Layout.fillWidth: true
            text: view.controller.message.shown ? qsTrId(view.controller.message.key) : ""
            wrapMode: Text.WordWrap
            font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
            color: LUMAEPalette.plum
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        PrimaryActionStyle {
            objectName: "preregSubmitButton"
            text: qsTrId("clinic.prereg.submit")
            enabled: !view.controller.submitting
            Accessible.name: text
            onClicked: view.controller.startSubmit()
        }
    }

    // The pre-registrations' card: its head here, its entries the screen's rows.
    rowsCardHead: [
        ClinicSectionTitle { text: qsTrId("clinic.prereg.list_title") },
        LUMAEText {
            objectName: "preregEmpty"
            visible: view.controller.entries.count === 0
            Layout.fillWidth: true
            text: qsTrId("clinic.prereg.empty")
            font: LUMAEType.footnote
            color: LUMAEPalette.ink
        }
    ]
    rowSpacing: LUMAESpacing.smallMedium
    rows: view.controller.entries
    row: Rectangle {
        id: entry
        required property int index
        required property string key
        required property string fullName
        required property string statusKey
        required property string packageTitleKey
        required property string timeframe
        required property string notes
        required property bool notesCut

        objectName: "preregEntry-" + index
        x: view.cardRowX
        width: view.cardRowWidth
        implicitHeight: entryColumn.implicitHeight + 2 * LUMAESpacing.medium
        radius: LUMAERadius.button
        color: LUMAEPalette.insetFill
        ColumnLayout {
            id: entryColumn
            x: LUMAESpacing.medium
            y: LUMAESpacing.medium
            width: parent.width - 2 * LUMAESpacing.medium
            spacing: LUMAESpacing.xxSmall
            RowLayout {
                Layout.fillWidth: true
                LUMAEText {
                    objectName: "preregEntryName"
                    Layout.fillWidth: true
                    text: entry.fullName
                    elide: Text.ElideRight
                    font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                    color: LUMAEPalette.plum
                }
                ClinicStatusPill {
                    objectName: "preregEntryStatus"
                    text: qsTrId(entry.statusKey)
                }
            }
            LUMAEText {
                visible: entry.packageTitleKey.length > 0
                Layout.fillWidth: true
                text: entry.packageTitleKey.length > 0 ? qsTrId(entry.packageTitleKey) : ""
                wrapMode: Text.WordWrap
                font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                color: LUMAEPalette.ink
            }
            LUMAEText {
                visible: entry.timeframe.length > 0
                Layout.fillWidth: true
                text: entry.timeframe
                wrapMode: Text.Wrap
                font: LUMAEType.caption
                color: LUMAEPalette.inkCaption
            }
            LUMAEText {
                visible: entry.notes.length > 0
                Layout.fillWidth: true
                text: entry.notes
                wrapMode: Text.Wrap
                font: LUMAEType.caption
                color: LUMAEPalette.ink
            }
            // Notes too long for the card end in an ellipsis; the whole opens read-only in a sheet.
            LUMAETextButton {
                objectName: "preregShowWholeNotes"
                visible: entry.notesCut
                text: qsTrId("common.show_whole_note")
                font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                onClicked: view.controller.showWholeNotes(entry.key)
            }
        }
    }

    ClinicWholeTextSheet { whole: view.controller.wholeText }
}
