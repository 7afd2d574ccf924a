import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Reports

// The report form: kind, text, attached images (with a picker), hints, a privacy note, and the
// save-draft and send buttons. Every field lives in the coordinator's form state; the form keeps
// only whether the dictation hint shows.
Item {
    id: form
    objectName: "reportForm"

    required property AppStore store
    required property ReportManager reports
    readonly property ReportFormState fields: form.reports.formState
    property bool showDictateTip: false
    // True while the image picker is open.
    readonly property bool picking: picker.visible

    function language() { return form.store.language }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: LUMAESpacing.xLarge
            Layout.rightMargin: LUMAESpacing.xLarge
            Layout.topMargin: 18
            Layout.bottomMargin: LUMAESpacing.medium
            spacing: LUMAESpacing.medium
            LUMAEIconButton {
                objectName: "reportFormBack"
                visible: form.fields.cameFromActionSheet
                symbol: "chevron.left"
                Accessible.name: qsTrId("report.a11y.back")
                onClicked: form.reports.backToActionSheet()
            }
            LUMAEText {
                objectName: "reportFormTitle"
                Layout.fillWidth: true
                text: Localization.text(form.fields.formTitleKey, form.store.language)
                font: LUMAEType.sectionTitle
                color: LUMAEPalette.plum
                elide: Text.ElideRight
            }
            LUMAEIconButton {
                objectName: "reportFormClose"
                symbol: "xmark"
                symbolSize: 13
                Accessible.name: qsTrId("report.a11y.close")
                onClicked: form.reports.showReportForm = false
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: LUMAEPalette.dividerStrong
        }

        Flickable {
            id: scroller
            objectName: "reportFormScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 2 * LUMAESpacing.xLarge
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded; Accessible.name: qsTrId("a11y.scroll_page") }
            // The control the keyboard reaches shows whole, the buttons below a long text too.
            LUMAEFocusScroll.enabled: true

            ColumnLayout {
                id: content
                x: LUMAESpacing.xLarge
                y: LUMAESpacing.xLarge
                width: scroller.width - 2 * LUMAESpacing.xLarge
                spacing: LUMAESpacing.mediumLarge

                // Kind toggle.
                Rectangle {
                    objectName: "reportTypeToggle"
                    Layout.preferredWidth: kinds.implicitWidth + 2 * LUMAESpacing.xxSmall
                    Layout.preferredHeight: kinds.implicitHeight + 2 * LUMAESpacing.xxSmall
                    radius: 13
                    color: LUMAEPalette.tintSoft
                    Row {
                        id: kinds
                        anchors.centerIn: parent
                        spacing: LUMAESpacing.xxSmall
                        Repeater {
                            model: ["bug", "idea"]
                            delegate: AbstractButton {
                                id: segment
                                required property string modelData
                                readonly property bool selected: form.fields.formKind === modelData
                                objectName: "reportType-" + modelData
                                checkable: false
                                checked: selected
                                // One choice of two: a radio button that reads whether it is the
                                // chosen kind (the role again as a property: the control puts its
                                // own back when accessibility turns on).
                                readonly property int accessibleRole: Accessible.RadioButton
                                Accessible.role: Accessible.RadioButton
                                Accessible.name: label.text
                                Accessible.checkable: true
                                Accessible.checked: selected
                                Accessible.onPressAction: segment.clicked()
                                Accessible.onToggleAction: segment.clicked()
                                implicitWidth: label.implicitWidth + 36
                                implicitHeight: label.implicitHeight + 2 * LUMAESpacing.small
                                onClicked: {
                                    textArea.focus = false
                                    form.fields.formKind = modelData
                                }
                                background: Rectangle {
                                    radius: LUMAERadius.control
                                    color: !segment.selected ? "transparent"
                                         : segment.modelData === "bug" ? LUMAEPalette.orangeFixed : LUMAEPalette.chosenSegment
                                    Behavior on color { ColorAnimation { duration: LUMAEMotion.tintDuration; easing: LUMAEMotion.tintEasing } }
                                }
                                LUMAEText {
                                    anchors.fill: parent
                                    id: label
                                    text: segment.modelData === "bug" ? qsTrId("report.type.bug") : qsTrId("report.type.idea")
                                    font: segment.selected ? LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold) : LUMAEType.subheadline
                                    color: !segment.selected ? LUMAEPalette.inkDescription
                                         : segment.modelData === "bug" ? LUMAEPalette.onAccent : LUMAEPalette.ink
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }
                }

                // Text box with the tool row.
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: box.implicitHeight + 2 * LUMAESpacing.mediumLarge
                    radius: LUMAERadius.card
                    color: LUMAEPalette.cardSheer
                    border.color: LUMAEPalette.outline
                    border.width: 1
                    ColumnLayout {
                        id: box
                        anchors.fill: parent
                        anchors.margins: LUMAESpacing.mediumLarge
                        spacing: LUMAESpacing.smallMedium
                        // Grows with the text to ten lines, then scrolls inside the box with the
                        // cursor in view, so the buttons below stay within the form's reach.
                        LUMAETextArea {
                            id: textArea
                            objectName: "reportTextEditor"
                            Layout.fillWidth: true
                            Layout.minimumHeight: 106
                            minimumLines: 1
                            maximumLines: 10
                            framed: false
                            horizontalPadding: 0
                            verticalPadding: 0
                            placeholderColor: LUMAEPalette.inkPrompt
                            // Shown while the text is exactly empty (spaces hide it).
                            placeholderText: Localization.text(form.fields.formPlaceholderKey, form.store.language)
                            text: form.fields.formText
                            onTextChanged: if (text !== form.fields.formText) form.fields.formText = text
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            ReportToolButton {
                                objectName: "reportAddImage"
                                symbol: "photo.badge.plus"
                                text: qsTrId("report.add_image")
                                tint: LUMAEPalette.ink
                                onClicked: picker.open()
                            }
                            Item { Layout.fillWidth: true }
                            ReportToolButton {
                                objectName: "reportDictate"
                                symbol: "mic"
                                text: qsTrId("report.dictate")
                                tint: LUMAEPalette.copper
                                // Dictation is the input method's voice typing; without an input
                                // method the button only focuses the editor.
                                onClicked: {
                                    textArea.forceActiveFocus()
                                    form.showDictateTip = form.reports.voiceTypingSource.length > 0
                                }
                            }
                        }
                    }
                }

                // Hints.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.xxSmall
                    LUMAEText {
                        Layout.fillWidth: true
                        text: qsTrId("report.first_sentence_hint")
                        font: LUMAEType.footnote
                        color: LUMAEPalette.inkHint
                        wrapMode: Text.Wrap
                    }
                    LUMAEText {
                        objectName: "reportDictateHint"
                        Layout.fillWidth: true
                        visible: form.showDictateTip
                        text: qsTrId("report.dictate_hint").arg(form.reports.voiceTypingSource)
                        font: LUMAEType.caption
                        color: LUMAEPalette.plum
                        wrapMode: Text.Wrap
                    }
                }

                // Attachments.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.smallMedium
                    LUMAEText {
                        text: qsTrId("report.attached_header")
                        font: LUMAEType.tracked(LUMAEType.weighted(LUMAEType.caption, Font.DemiBold), 1)
                        color: LUMAEPalette.inkHint
                    }
                    LUMAEText {
                        objectName: "reportPickError"
                        Layout.fillWidth: true
                        visible: form.fields.pickRefusedNames.length > 0
                        text: form.fields.pickRefusedNames.length > 0
                              ? form.fields.pickRefusedText(form.store.language) : ""
                        font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
                        color: LUMAEPalette.error
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }
                    LUMAEText {
                        objectName: "reportNoScreenshots"
                        Layout.fillWidth: true
                        Layout.topMargin: LUMAESpacing.small
                        Layout.bottomMargin: LUMAESpacing.small
                        visible: form.fields.formScreenshots.count === 0
                        text: qsTrId("report.no_screenshots")
                        font: LUMAEType.footnote
                        color: LUMAEPalette.inkNotice
                        wrapMode: Text.Wrap
                    }
                    ListView {
                        objectName: "reportAttachments"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 146
                        visible: form.fields.formScreenshots.count > 0
                        orientation: ListView.Horizontal
                        spacing: LUMAESpacing.medium
                        clip: true
                        model: form.fields.formScreenshots
                        delegate: Item {
                            id: tile
                            required property int index
                            required property string shotId
                            required property string source
                            width: 78
                            height: 146
                            ReportShotCard {
                                y: LUMAESpacing.xxSmall
                                width: 78
                                height: 138
                                source: tile.source
                                cornerRadius: LUMAERadius.field
                                outlineColor: LUMAEPalette.copper
                                outlineWidth: 1.5
                            }
                            LUMAEButton {
                                objectName: "removeShot-" + tile.shotId
                                anchors.right: parent.right
                                y: LUMAESpacing.xxSmall
                                width: 34
                                height: 34
                                Accessible.name: qsTrId("report.a11y.remove_shot")
                                Accessible.description: qsTrId("report.a11y.shot_number").arg(tile.index + 1)
                                onClicked: form.fields.removeFormScreenshot(tile.shotId)
                                Item {
                                    anchors.fill: parent
                                    Rectangle {
                                        anchors.centerIn: parent
                                        width: 24
                                        height: 24
                                        radius: 12
                                        color: LUMAEPalette.cardFrosted
                                        LUMAESymbol { anchors.centerIn: parent; name: "xmark"; pointSize: 8; color: LUMAEPalette.ink }
                                    }
                                }
                            }
                        }
                    }
                }

                // Privacy note.
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: note.implicitHeight + 2 * LUMAESpacing.medium
                    radius: LUMAERadius.button
                    color: LUMAEPalette.noteFill
                    RowLayout {
                        id: note
                        anchors.fill: parent
                        anchors.margins: LUMAESpacing.medium
                        spacing: LUMAESpacing.small
                        LUMAESymbol {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: LUMAESpacing.xxxSmall
                            name: "lock.shield"
                            pointSize: LUMAEType.footnote.pixelSize
                            color: LUMAEPalette.plum
                        }
                        LUMAEText {
                            Layout.fillWidth: true
                            text: qsTrId("report.privacy_note")
                            font: LUMAEType.footnote
                            color: LUMAEPalette.inkDetail
                            wrapMode: Text.Wrap
                        }
                    }
                }

                // Save draft and send.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: LUMAESpacing.xxSmall
                    spacing: LUMAESpacing.medium
                    LUMAEButton {
                        objectName: "saveReportDraft"
                        focusRadius: LUMAERadius.button
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 50
                        // Not while a send runs: the send would delete the draft it did not carry.
                        enabled: form.fields.canSaveDraft
                        Accessible.name: draftLabel.text
                        onClicked: form.reports.saveDraft(form.store.language)
                        background: Rectangle {
                            radius: LUMAERadius.button
                            color: LUMAEPalette.controlFill
                            opacity: parent.enabled ? 1 : 0.5
                        }
                        LUMAEText {
                            anchors.fill: parent
                            id: draftLabel
                            text: qsTrId("report.save_draft")
                            font: LUMAEType.headline
                            color: LUMAEPalette.ink
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    LUMAEButton {
                        id: sendButton
                        objectName: "sendReportButton"
                        focusRadius: LUMAERadius.button
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 50
                        enabled: form.fields.canSend
                        Accessible.name: sendLabel.text
                        onClicked: {
                            textArea.focus = false
                            form.reports.startSendReport(form.store.language)
                        }
                        background: Rectangle {
                            radius: LUMAERadius.button
                            color: LUMAEPalette.orangeFixed
                            opacity: sendButton.enabled ? 1 : 0.42
                        }
                        Item {
                            anchors.fill: parent
                            Row {
                                anchors.centerIn: parent
                                spacing: LUMAESpacing.small
                                LUMAESpinner {
                                    objectName: "reportSendingSpinner"
                                    running: form.fields.isSending
                                    color: LUMAEPalette.onAccent
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                LUMAEText {
                                    id: sendLabel
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: form.fields.isSending ? qsTrId("report.sending") : qsTrId("report.send")
                                    font: LUMAEType.headline
                                    color: LUMAEPalette.onAccent
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    FileDialog {
        id: picker
        title: qsTrId("report.add_image")
        fileMode: FileDialog.OpenFiles
        currentFolder: form.reports.pickerFolder
        acceptLabel: qsTrId("report.picker.open")
        rejectLabel: qsTrId("common.cancel")
        nameFilters: [qsTrId("report.picker.images") + " (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"]
        onAccepted: form.reports.addPickedFiles(selectedFiles, currentFolder)
    }
}
