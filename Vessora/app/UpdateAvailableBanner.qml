import QtQuick
import Vessora.Design
import QtQuick.Layouts
import Vessora.App
import Vessora.Core

// Offers a newer release over the home content: what is running, what is offered, the notes,
// an install button and a close button. It keeps no state; showing and hiding it belong to
// the root and the update checker.
Item {
    id: banner
    objectName: "updateAvailableBanner"

    // The offered release.
    required property otaReleaseInfo release
    // The running version and build, "1.4 (27)".
    required property string currentDisplayVersion
    // An AppLanguage: every text of the banner is in this language.
    required property int language
    signal installRequested()
    signal dismissRequested()

    readonly property updateBannerTexts texts: AppShell.updateBanner(release, currentDisplayVersion, language)

    implicitHeight: body.implicitHeight + 2 * LUMAESpacing.mediumLarge

    Accessible.role: Accessible.Grouping
    Accessible.name: texts.title

    // A soft plum shadow below the card.
    LUMAERingShadow {
        anchors.fill: card
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: LUMAERadius.large
        color: LUMAEPalette.cardSolid
        border.width: 1
        border.color: LUMAEPalette.accentOutline
    }

    ColumnLayout {
        id: body
        x: LUMAESpacing.mediumLarge
        y: LUMAESpacing.mediumLarge
        width: parent.width - 2 * LUMAESpacing.mediumLarge
        spacing: LUMAESpacing.smallMedium

        RowLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.smallMedium

            Rectangle {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                radius: 17
                color: LUMAEPalette.accentFill
                LUMAESymbol {
                    anchors.centerIn: parent
                    name: "arrow.down.circle.fill"
                    pointSize: 17
                    color: LUMAEPalette.plumFixed
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.rightMargin: LUMAESpacing.xxSmall
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    objectName: "updateBannerTitle"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: banner.texts.title
                    font: LUMAEType.rowTitle
                    lineHeight: 1.2
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    objectName: "updateBannerVersion"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: banner.texts.versionLine
                    font: LUMAEType.detail
                    color: LUMAEPalette.ink
                }
                LUMAEText {
                    objectName: "updateBannerNotes"
                    Layout.fillWidth: true
                    visible: banner.texts.showsNotes
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: banner.texts.notes
                    font: LUMAEType.detail
                    color: LUMAEPalette.inkSecondary
                }
            }
            LUMAEButton {
                id: closeButton
                objectName: "dismissUpdateBanner"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.topMargin: -6
                Layout.rightMargin: -6
                Accessible.role: Accessible.Button
                Accessible.name: banner.texts.dismissLabel
                onClicked: banner.dismissRequested()
                contentItem: Item {
                    LUMAESymbol {
                        anchors.centerIn: parent
                        name: "xmark"
                        pointSize: 12
                        color: closeButton.down ? LUMAEPalette.inkPlaceholder : LUMAEPalette.inkQuiet
                    }
                }
                background: Item {}
            }
        }

        LUMAEButton {
            id: installButton
            objectName: "updateInstallButton"
            focusRadius: height / 2
            Layout.fillWidth: true
            implicitHeight: implicitContentHeight + 20
            Accessible.role: Accessible.Button
            Accessible.name: banner.texts.button
            onClicked: banner.installRequested()
            contentItem: Item {
                // The row's own height: childrenRect would feed back through the centring.
                implicitHeight: children[0].implicitHeight
                implicitWidth: children[0].implicitWidth
                Row {
                    anchors.centerIn: parent
                    spacing: LUMAESpacing.xSmall
                    LUMAESymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow.down.to.line"
                        pointSize: 12
                        color: LUMAEPalette.onAccent
                    }
                    LUMAEText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: banner.texts.button
                        font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                        color: LUMAEPalette.onAccent
                    }
                }
            }
            background: Rectangle {
                radius: height / 2
                color: installButton.down ? LUMAEPalette.accentPressed : LUMAEPalette.plumFixed
            }
        }
    }
}
