import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Settings

// The rows of the settings' updates card: the installed version, an offered release with its
// install button, the check button and the outcome of the last check.
ColumnLayout {
    id: card
    required property AppStore store
    required property UpdateManager updates
    Layout.fillWidth: true
    spacing: LUMAESpacing.medium

    UpdateCardController {
        id: controller
        store: card.store
        updates: card.updates
    }

    RowLayout {
        Layout.fillWidth: true
        LUMAEText {
            text: qsTrId("settings.current_version_label")
            font: LUMAEType.subheadline
            color: LUMAEPalette.ink
        }
        Item { Layout.fillWidth: true }
        LUMAEText {
            objectName: "settingsVersionText"
            text: controller.versionText
            font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
            color: LUMAEPalette.plum
        }
    }

    SettingsHairline { visible: controller.hasUpdate }
    Rectangle {
        objectName: "settingsUpdateBox"
        visible: controller.hasUpdate
        Layout.fillWidth: true
        implicitHeight: box.implicitHeight + 2 * LUMAESpacing.medium
        radius: LUMAERadius.button
        color: LUMAEPalette.newsFill
        ColumnLayout {
            id: box
            anchors.fill: parent
            anchors.margins: LUMAESpacing.medium
            spacing: LUMAESpacing.small
            RowLayout {
                spacing: LUMAESpacing.xSmall
                LUMAESymbol { name: "arrow.down.circle.fill"; pointSize: LUMAEType.subheadline.pixelSize; color: LUMAEPalette.plumFixed }
                LUMAEText {
                    text: qsTrId("update.banner.title")
                    font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                    color: LUMAEPalette.plum
                }
            }
            LUMAEText {
                objectName: "settingsUpdateVersions"
                Layout.fillWidth: true
                text: controller.versionArrow
                font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                color: LUMAEPalette.ink
                wrapMode: Text.Wrap
            }
            LUMAEText {
                objectName: "settingsUpdateNotes"
                visible: controller.notes.length > 0
                Layout.fillWidth: true
                text: controller.notes
                font: LUMAEType.caption
                color: LUMAEPalette.inkCaption
                wrapMode: Text.Wrap
            }
            LUMAEButton {
                objectName: "settingsInstallUpdateButton"
                focusRadius: height / 2
                Layout.fillWidth: true
                implicitHeight: installLabel.implicitHeight + 2 * LUMAESpacing.smallMedium
                Accessible.name: installLabel.text
                onClicked: controller.install()
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: LUMAEPalette.plumFixed
                }
                LUMAEText {
                    id: installLabel
                    anchors.centerIn: parent
                    text: qsTrId("update.banner.button")
                    font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                    color: LUMAEPalette.onAccent
                }
            }
        }
    }

    SettingsHairline {}
    LUMAEButton {
        objectName: "checkUpdatesButton"
        Layout.fillWidth: true
        implicitHeight: 36
        enabled: !controller.checking
        Accessible.name: controller.checkTitle
        onClicked: controller.check()
        RowLayout {
            anchors.fill: parent
            LUMAESymbol { name: "arrow.clockwise"; pointSize: LUMAEType.subheadline.pixelSize; color: LUMAEPalette.copper }
            LUMAEText {
                objectName: "checkUpdatesTitle"
                Layout.fillWidth: true
                text: controller.checkTitle
                font: LUMAEType.weighted(LUMAEType.subheadline, Font.Medium)
                color: LUMAEPalette.plum
            }
            LUMAESpinner {
                objectName: "checkUpdatesSpinner"
                running: controller.checking
                accessibleName: controller.checkTitle
            }
        }
    }
    LUMAEText {
        objectName: "updateStatusText"
        visible: controller.statusKind.length > 0
        Layout.fillWidth: true
        text: controller.statusText
        font: LUMAEType.caption
        color: controller.statusKind === "upToDate" ? LUMAEPalette.sage : LUMAEPalette.inkAside
        wrapMode: Text.Wrap
    }
}
