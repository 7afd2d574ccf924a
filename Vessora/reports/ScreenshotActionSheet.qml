import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Reports

// The screenshot action sheet: the newest captured shot (with the one before it behind) and
// three actions — report a bug with the shots, save them to the pictures, or share them.
Item {
    id: sheet
    objectName: "screenshotActionSheet"

    required property AppStore store
    required property ReportManager reports

    implicitHeight: column.implicitHeight

    ReportFanModel {
        id: fan
        shots: sheet.reports.screenshotFlow.capturedShots
        style: "sheet"
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: LUMAESpacing.xLarge
            Layout.bottomMargin: LUMAESpacing.mediumLarge
            spacing: LUMAESpacing.medium
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 20
                color: LUMAEPalette.orangeFill
                border.color: LUMAEPalette.orangeStroke
                border.width: 1.2
                LUMAESymbol { anchors.centerIn: parent; name: "camera"; pointSize: 15; color: LUMAEPalette.orange }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId("report.sheet.title")
                    font: LUMAEType.sectionTitle
                    color: LUMAEPalette.plum
                    wrapMode: Text.Wrap
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId("report.sheet.subtitle")
                    font: LUMAEType.footnote
                    color: LUMAEPalette.inkCaption
                    wrapMode: Text.Wrap
                }
            }
            LUMAEIconButton {
                objectName: "closeScreenshotSheet"
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                symbol: "xmark"
                symbolSize: 13
                Accessible.name: qsTrId("report.a11y.close")
                onClicked: sheet.reports.screenshotFlow.closeActionSheet(true)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: LUMAEPalette.dividerStrong
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: LUMAESpacing.xLarge
            spacing: LUMAESpacing.large

            Item {
                id: shotStack
                objectName: "sheetShotStack"
                visible: fan.total > 0
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: LUMAESpacing.small
                // Room for the tilted card behind, so it is not cut at the sheet's edge.
                Layout.leftMargin: Math.max(fan.hasBehind ? LUMAESpacing.xSmall : 0, fan.leadingOverhang(108, 206))
                Layout.preferredWidth: 110
                Layout.preferredHeight: 210
                Repeater {
                    model: fan
                    delegate: Item {
                        id: sheetCard
                        required property string source
                        required property real rotation
                        required property real offsetX
                        required property real offsetY
                        required property real outlineOpacity
                        required property bool isFront
                        objectName: isFront ? "sheetFrontCard" : "sheetBackCard"
                        width: isFront ? 110 : 108
                        height: isFront ? 210 : 206
                        transform: [
                            Rotation { origin.x: sheetCard.width / 2; origin.y: sheetCard.height; angle: sheetCard.rotation },
                            Translate { x: sheetCard.offsetX; y: sheetCard.offsetY }
                        ]
                        LUMAEDropShadow {
                            anchors.fill: parent
                            visible: sheetCard.isFront
                            cornerRadius: LUMAERadius.card
                            color: LUMAEPalette.orangeShadow
                            radius: 8
                            offsetY: 4
                        }
                        ReportShotCard {
                            anchors.fill: parent
                            source: sheetCard.source
                            cornerRadius: LUMAERadius.card
                            outlineOpacity: sheetCard.outlineOpacity
                            outlineWidth: sheetCard.isFront ? 2 : 1.5
                        }
                    }
                }
                Rectangle {
                    objectName: "sheetCountBadge"
                    x: -8
                    y: -8
                    width: 26
                    height: 26
                    radius: 13
                    color: LUMAEPalette.orangeFixed
                    border.color: LUMAEPalette.background
                    border.width: 2
                    LUMAEText {
                        anchors.centerIn: parent
                        text: String(fan.total)
                        font: LUMAEType.weighted(LUMAEType.caption, Font.Bold)
                        color: LUMAEPalette.onAccent
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: LUMAESpacing.xxSmall
                spacing: LUMAESpacing.medium
                ReportActionRow {
                    objectName: "actionReportBug"
                    Layout.fillWidth: true
                    prominent: true
                    symbol: "ladybug"
                    title: qsTrId("report.action.bug.title")
                    subtitle: qsTrId("report.action.bug.subtitle")
                    onClicked: sheet.reports.openReportForm()
                }
                ReportActionRow {
                    objectName: "actionSaveToPhotos"
                    Layout.fillWidth: true
                    symbol: "square.and.arrow.down"
                    title: qsTrId("report.action.save.title")
                    subtitle: qsTrId("report.action.save.subtitle")
                    onClicked: sheet.reports.startSaveScreenshotsToPhotos(sheet.store.language)
                }
                ReportActionRow {
                    objectName: "actionShareScreenshots"
                    Layout.fillWidth: true
                    symbol: "square.and.arrow.up"
                    title: qsTrId("report.action.share.title")
                    subtitle: qsTrId("report.action.share.subtitle")
                    onClicked: sheet.reports.showShareSheet = true
                }
            }
        }
    }
}
