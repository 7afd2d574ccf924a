import QtQuick
import Vessora.Design
import QtQuick.Layouts
import Vessora.Core
import Vessora.Settings

// Stands in for the whole app while the journal could not be opened. It names the desktop
// keyring when that is what failed, and says so when the app is already open elsewhere (another
// login session holds the data, or a run still finishing its last saves: the app starts again by
// itself once that run has ended, so there is no retry) or its data folder cannot be written
// (nothing can be tried again in this run, so there is no retry) or something in its lock file's
// place can neither be used nor replaced;
// "Try again" runs the store's opening again (the root moves on once it succeeds), and the
// report link leads to the diagnostics screen, pushed onto this screen's own stack.
LUMAENavigationStack {
    id: stack
    objectName: "unavailableView"

    required property AppStore store
    // The shared diagnostics log, handed to the diagnostics screen.
    required property Diagnostics diagnostics

    function openDiagnostics() {
        stack.show(diagnosticsScreen, null)
    }

    Component {
        id: diagnosticsScreen
        DiagnosticsView {
            store: stack.store
            diagnostics: stack.diagnostics
        }
    }

    initialItem: Rectangle {
        color: LUMAEPalette.background

        ColumnLayout {
            anchors.fill: parent
            spacing: LUMAESpacing.small

            // The content-unavailable placeholder: symbol, title and description, centred.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ColumnLayout {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 480) - 64
                    spacing: LUMAESpacing.medium
                    LUMAESymbol {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.bottomMargin: LUMAESpacing.xxSmall
                        name: "lock.shield"
                        pointSize: 48
                        color: LUMAEPalette.plumGlyph
                    }
                    LUMAEText {
                        objectName: "unavailableTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: stack.store.lockFileUnusable ? qsTrId("unavailable.lock_file_title")
                            : stack.store.dataFolderUnwritable ? qsTrId("unavailable.unwritable_title")
                            : stack.store.openElsewhere ? qsTrId("unavailable.elsewhere_title")
                            : stack.store.keyringNeeded ? qsTrId("unavailable.keyring_title")
                            : qsTrId("unavailable.title")
                        font: LUMAEType.weighted(LUMAEType.heroTitle, Font.Bold)
                        color: LUMAEPalette.plum
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    LUMAEText {
                        objectName: "unavailableDescription"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: stack.store.lockFileUnusable
                            ? qsTrId("unavailable.lock_file_description").arg(stack.store.dataFolder)
                            : stack.store.dataFolderUnwritable
                            ? qsTrId("unavailable.unwritable_description").arg(stack.store.dataFolder)
                            : stack.store.openElsewhere ? qsTrId("unavailable.elsewhere_description")
                            : stack.store.keyringNeeded ? qsTrId("unavailable.keyring_description")
                            : qsTrId("unavailable.description")
                        font: LUMAEType.subheadline
                        lineHeight: 1.15
                        color: LUMAEPalette.inkDescription
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            LUMAEPrimaryPillButton {
                objectName: "unavailableRetryButton"
                visible: !stack.store.openElsewhere
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: Math.min(320, parent.width - 64)
                title: qsTrId("unavailable.retry")
                Accessible.description: qsTrId("unavailable.a11y.retry_hint")
                onAction: stack.store.retryOpen()
            }

            LUMAEButton {
                id: reportLink
                objectName: "unavailableReportLink"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: parent.width - 64
                Layout.bottomMargin: LUMAESpacing.xxxLarge
                leftPadding: 22
                rightPadding: 22
                topPadding: 11
                bottomPadding: 11
                focusRadius: LUMAERadius.field
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                text: qsTrId("unavailable.report")
                Accessible.name: text
                Accessible.description: qsTrId("unavailable.a11y.report_hint")
                onClicked: stack.openDiagnostics()
                contentItem: LUMAEText {
                    text: reportLink.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    font: LUMAEType.weighted(LUMAEType.callout, Font.DemiBold)
                    color: LUMAEPalette.plum
                }
                background: Rectangle {
                    radius: LUMAERadius.field
                    color: reportLink.down ? LUMAEPalette.plumFillPressed : LUMAEPalette.plumFill
                }
            }
        }
    }
}
