import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Reports

// The desktop's stand-in for the system share sheet: the captured shots can be copied to the
// clipboard or saved to a folder, which then opens in the file manager.
Rectangle {
    id: share
    objectName: "activityShareSheet"

    required property ScreenshotFlow flow
    signal done()

    implicitHeight: column.implicitHeight + 2 * LUMAESpacing.xLarge
    color: LUMAEPalette.card
    radius: LUMAERadius.large

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: LUMAESpacing.xLarge
        spacing: LUMAESpacing.medium
        LUMAEText {
            Layout.fillWidth: true
            text: qsTrId("report.share.title")
            font: LUMAEType.headline
            color: LUMAEPalette.ink
            wrapMode: Text.Wrap
        }
        ReportActionRow {
            objectName: "shareCopyToClipboard"
            Layout.fillWidth: true
            symbol: "square.and.arrow.up"
            title: qsTrId("report.share.copy")
            subtitle: qsTrId("report.share.copy_hint")
            onClicked: if (share.flow.copyShotsToClipboard()) share.done()
        }
        ReportActionRow {
            objectName: "shareSaveToFolder"
            Layout.fillWidth: true
            symbol: "square.and.arrow.down"
            title: qsTrId("report.share.save")
            subtitle: qsTrId("report.share.save_hint")
            onClicked: if (share.flow.saveShotsToFolder()) share.done()
        }
        LUMAETextButton {
            objectName: "shareDone"
            Layout.alignment: Qt.AlignRight
            topPadding: LUMAESpacing.small
            bottomPadding: LUMAESpacing.small
            leftPadding: LUMAESpacing.medium
            rightPadding: LUMAESpacing.medium
            text: qsTrId("report.share.done")
            font: LUMAEType.headline
            onClicked: share.done()
        }
    }
}
