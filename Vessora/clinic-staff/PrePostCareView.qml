import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicStaff

// The pre- and post-care plans: phase chips, then one card per plan with its checklist (tap to
// tick), its follow-up log and a note field of its own with the add button.
ClinicScreenFrame {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property CarePlansController controller: CarePlansController {
        clinic: view.clinic
        context: view.store.context
    }

    title: qsTrId("clinic.care.nav_title")
    identifier: "clinicCareScreen"
    topInset: LUMAESpacing.small
    bottomInset: 76
    badge: qsTrId("packages.example_badge")
    heading: qsTrId("clinic.care.title")
    subtitle: qsTrId("clinic.care.subtitle")

    // A ticked item is built anew with its plan's checklist: the checklist item that had the
    // keyboard (by its identifier) takes it again, with the focus ring when it had the ring.
    property string refocusItem
    property bool refocusRing: false

    StaffFilterChips {
        model: view.controller.phaseChips
        onPicked: key => view.controller.selectPhase(key)
    }
    rows: view.controller.plans
    row: LUMAECardSurface {
        id: card
        x: view.columnX
        width: view.columnWidth
        required property string key
        required property string phaseKey
        required property bool phaseHighlighted
        required property string title
        required property string customerName
        required property string spokenSubject
        required property var items
        required property var logs
        required property string draft
        required property bool canAddNote
        objectName: "carePlan-" + key
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.smallMedium
        ColumnLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.xxxSmall
            ClinicStatusPill {
                text: qsTrId(card.phaseKey)
                highlighted: card.phaseHighlighted
            }
            LUMAEText {
                Layout.fillWidth: true
                Layout.topMargin: LUMAESpacing.xxxSmall
                text: card.title
                wrapMode: Text.Wrap
                font: LUMAEType.rowTitle
                color: LUMAEPalette.plum
            }
            LUMAEText {
                visible: view.controller.staffViewer
                Layout.fillWidth: true
                text: card.customerName
                font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                color: LUMAEPalette.ink
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.small
            Repeater {
                model: card.items
                delegate: LUMAEButton {
                    id: itemRow
                    required property carePlanItem modelData
                    objectName: modelData.identifier
                    Layout.fillWidth: true
                    implicitHeight: itemLayout.implicitHeight
                    // A check box with its state, whatever role the button puts back.
                    readonly property int accessibleRole: Accessible.CheckBox
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: modelData.title
                    Accessible.checkable: true
                    // The button's own state, which it hands the screen reader again when
                    // accessibility turns on (a state set on Accessible alone is put back).
                    checked: modelData.completed
                    Accessible.checked: checked
                    Accessible.onToggleAction: itemRow.clicked()
                    onClicked: {
                        if (itemRow.activeFocus) {
                            view.refocusItem = itemRow.objectName
                            view.refocusRing = itemRow.focusRingShown
                        }
                        view.controller.startToggle(card.key, itemRow.modelData.key)
                    }
                    Component.onCompleted: {
                        if (view.refocusItem.length > 0 && view.refocusItem === objectName) {
                            view.refocusItem = ""
                            itemRow.forceActiveFocus(view.refocusRing ? Qt.TabFocusReason : Qt.OtherFocusReason)
                        }
                    }
                    RowLayout {
                        id: itemLayout
                        width: parent.width
                        spacing: LUMAESpacing.smallMedium
                        LUMAESymbol {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: LUMAESpacing.xxxSmall
                            name: itemRow.modelData.completed ? "checkmark.circle.fill" : "circle"
                            pointSize: 15
                            color: itemRow.modelData.completed ? LUMAEPalette.plumFixed : LUMAEPalette.mauve
                        }
                        LUMAEText {
                            id: itemTitle
                            Layout.fillWidth: true
                            text: itemRow.modelData.title
                            wrapMode: Text.Wrap
                            font.family: LUMAEType.subheadline.family
                            font.pixelSize: LUMAEType.subheadline.pixelSize
                            color: LUMAEPalette.ink
                            // A done item keeps its ink text, struck through in mauve: the same
                            // text laid out the same way, drawn struck in mauve underneath.
                            LUMAEText {
                                visible: itemRow.modelData.completed
                                z: -1
                                anchors.fill: parent
                                text: itemTitle.text
                                wrapMode: itemTitle.wrapMode
                                font.family: itemTitle.font.family
                                font.pixelSize: itemTitle.font.pixelSize
                                font.strikeout: true
                                color: LUMAEPalette.mauve
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: LUMAEPalette.dividerStrong
        }
        LUMAEText {
            text: qsTrId("clinic.care.followup_title")
            font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
            color: LUMAEPalette.plum
        }
        Repeater {
            model: card.logs
            delegate: Rectangle {
                id: logBlock
                required property carePlanLogEntry modelData
                required property int index
                objectName: "careLog-" + card.key + "-" + index
                Layout.fillWidth: true
                implicitHeight: logColumn.implicitHeight + 2 * LUMAESpacing.small
                radius: LUMAERadius.control
                color: LUMAEPalette.insetFill
                ColumnLayout {
                    id: logColumn
                    x: LUMAESpacing.small
                    y: LUMAESpacing.small
                    width: parent.width - 2 * LUMAESpacing.small
                    spacing: LUMAESpacing.xxxSmall
                    LUMAEText {
                        Layout.fillWidth: true
                        text: logBlock.modelData.line
                        wrapMode: Text.Wrap
                        font: LUMAEType.weighted(LUMAEType.caption2, Font.DemiBold)
                        color: LUMAEPalette.plum
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        text: logBlock.modelData.note
                        wrapMode: Text.Wrap
                        font: LUMAEType.caption
                        color: LUMAEPalette.ink
                    }
                    // A note too long for the card ends in an ellipsis; the whole opens
                    // read-only in a sheet.
                    LUMAETextButton {
                        objectName: "careLogShowWholeNote"
                        visible: logBlock.modelData.noteCut
                        text: qsTrId("common.show_whole_note")
                        font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                        onClicked: view.controller.showWholeNote(card.key, logBlock.modelData.key)
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.small
            LUMAETextField {
                objectName: "careNoteField-" + card.key
                Layout.fillWidth: true
                placeholderText: qsTrId("clinic.care.add_note_placeholder")
                label: qsTrId("clinic.care.followup_title")
                Accessible.description: card.spokenSubject
                text: card.draft
                font: LUMAEType.footnote
                onTextEdited: view.controller.setDraft(card.key, text)
            }
            LUMAEButton {
                objectName: "careAddNote-" + card.key
                enabled: card.canAddNote
                disabledOpacity: 0.45
                implicitWidth: addText.implicitWidth + 2 * LUMAESpacing.medium
                implicitHeight: addText.implicitHeight + 2 * LUMAESpacing.smallMedium
                Accessible.name: addText.text
                Accessible.description: card.spokenSubject
                onClicked: view.controller.startAddNote(card.key)
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: LUMAEPalette.plumFixed
                }
                LUMAEText {
                    id: addText
                    anchors.centerIn: parent
                    text: qsTrId("clinic.care.add_note_button")
                    font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                    color: LUMAEPalette.onAccent
                }
            }
        }
    }

    ClinicWholeTextSheet { whole: view.controller.wholeText }
}
