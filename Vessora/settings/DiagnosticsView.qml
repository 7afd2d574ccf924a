import QtQuick
import Vessora.Design
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core

// The diagnostics screen: the collector address (stored as it is typed), a preview of what a
// report holds, and the send button with the outcome of the last send. Everything it shows
// belongs to the diagnostics log it is given; it keeps nothing of its own.
Rectangle {
    id: view
    objectName: "diagnosticsView"
    // The pushed page takes the keyboard as it comes: a screen reader says which page it is.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("diagnostics.title")

    required property AppStore store
    required property Diagnostics diagnostics

    color: LUMAEPalette.background

    // A back button shows when this screen was pushed onto a stack above another one.
    readonly property bool canGoBack: StackView.view !== null && StackView.index > 0

    // One titled group of rows on a card, as a grouped form draws it.
    component FormSection: ColumnLayout {
        id: section
        property string header: ""
        default property alias rows: card.data
        Layout.fillWidth: true
        Layout.leftMargin: LUMAESpacing.large
        Layout.rightMargin: LUMAESpacing.large
        spacing: 7
        LUMAEText {
            visible: section.header.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: LUMAESpacing.large
            text: section.header
            font: LUMAEType.uppercase(LUMAEType.tracked(LUMAEType.weighted(LUMAEType.footnote, Font.Medium), 0.6))
            color: LUMAEPalette.copper
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: card.implicitHeight
            radius: LUMAERadius.button
            color: LUMAEPalette.card
            border.width: 1
            border.color: LUMAEPalette.outline
            ColumnLayout {
                id: card
                width: parent.width
                spacing: 0
            }
        }
    }
    component RowDivider: Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: LUMAESpacing.large
        implicitHeight: 1
        color: LUMAEPalette.divider
    }
    component FootnoteRow: LUMAEText {
        Layout.fillWidth: true
        Layout.margins: LUMAESpacing.large
        Layout.topMargin: LUMAESpacing.medium
        Layout.bottomMargin: LUMAESpacing.medium
        wrapMode: Text.WordWrap
        font: LUMAEType.footnote
        lineHeight: 1.1
        color: LUMAEPalette.inkIntro
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // Navigation bar: the inline title, with the way back when there is one.
    Item {
        id: bar
        width: parent.width
        height: 52
        z: 1

        LUMAEButton {
            id: backButton
            objectName: "diagnosticsBack"
            visible: view.canGoBack
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            height: 44
            width: implicitContentWidth + 16
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("common.back")
            onClicked: {
                const stack = view.StackView.view as LUMAENavigationStack
                if (stack)
                    stack.back()
            }
            // The row's own size is the content size: nothing inside depends on the button's.
            contentItem: Row {
                leftPadding: LUMAESpacing.xxSmall
                spacing: LUMAESpacing.xxxSmall
                LUMAESymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "lumae-icon-chevron-left"
                    pointSize: 17
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("common.back")
                    font: LUMAEType.callout
                    color: LUMAEPalette.plum
                    opacity: backButton.down ? 0.5 : 1
                }
            }
            background: Item {}
        }
        LUMAEText {
            objectName: "diagnosticsTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * (backButton.visible ? backButton.width + 16 : 16))
            elide: Text.ElideRight
            text: qsTrId("diagnostics.title")
            font: LUMAEType.headline
            color: LUMAEPalette.plum
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: LUMAEPalette.barEdge
            visible: form.contentY > 0
        }
    }

    Flickable {
        id: form
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: sections.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: sections
            width: form.width
            y: 12
            spacing: 26

            FormSection {
                header: qsTrId("diagnostics.section.collector")
                LUMAETextField {
                    id: endpointField
                    objectName: "diagnosticsEndpoint"
                    Layout.preferredHeight: 48
                    leftPadding: LUMAESpacing.large
                    rightPadding: LUMAESpacing.large
                    text: view.diagnostics.endpoint
                    onTextEdited: view.diagnostics.endpoint = text
                    placeholderText: qsTrId("diagnostics.collector_url")
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    font: LUMAEType.subheadline
                    // A row of its form section: no frame of its own.
                    fillColor: "transparent"
                    strokeWidth: 0
                    radius: 0
                }
                RowDivider {}
                FootnoteRow {
                    text: qsTrId("diagnostics.collector_note")
                }
            }

            FormSection {
                header: qsTrId("diagnostics.section.preview")
                LUMAEText {
                    objectName: "diagnosticsPreview"
                    Layout.fillWidth: true
                    Layout.margins: LUMAESpacing.large
                    Layout.topMargin: LUMAESpacing.medium
                    Layout.bottomMargin: LUMAESpacing.medium
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    text: {
                        view.diagnostics.events // the preview follows new events
                        return view.diagnostics.previewText(view.store.language)
                    }
                    font: LUMAEType.mono(LUMAEType.caption)
                    lineHeight: 1.15
                    color: LUMAEPalette.ink
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                RowDivider {}
                FootnoteRow {
                    text: qsTrId("diagnostics.interrupted_note")
                }
            }

            FormSection {
                LUMAEButton {
                    id: sendButton
                    objectName: "sendDiagnostics"
                    focusRadius: LUMAERadius.button
                    Layout.fillWidth: true
                    implicitHeight: 50
                    enabled: !view.diagnostics.sending
                    text: view.diagnostics.sending ? qsTrId("diagnostics.sending") : qsTrId("diagnostics.send")
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: view.diagnostics.startSend()
                    contentItem: LUMAEText {
                        leftPadding: LUMAESpacing.large
                        rightPadding: LUMAESpacing.large
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: sendButton.text
                        font: LUMAEType.weighted(LUMAEType.callout, Font.DemiBold)
                        color: sendButton.enabled ? LUMAEPalette.plum : LUMAEPalette.inkDisabled
                    }
                    background: Rectangle {
                        radius: LUMAERadius.button
                        color: sendButton.down ? LUMAEPalette.tintSubtle : "transparent"
                    }
                }
                RowDivider {}
                FootnoteRow {
                    objectName: "diagnosticsResult"
                    text: Localization.text(view.diagnostics.resultKey, view.store.language)
                    color: LUMAEPalette.ink
                }
            }
        }
    }
}
