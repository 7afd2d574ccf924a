import QtQuick
import QtQuick.Layouts
import Vessora.Design

// Fills a list or screen with nothing to show: illustration, serif title, message and, when
// both `actionTitle` and `action` (a function) are given, a primary pill that calls it.
Item {
    id: root
    property string artwork
    property string title
    property string message
    property var actionTitle: undefined
    property var action: undefined

    readonly property bool showsAction: LUMAERules.emptyStateShowsAction(actionTitle, typeof action === "function")

    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 48

    LUMAEDropShadow {
        anchors.fill: parent
        cornerRadius: 24
        color: LUMAEPalette.accentWashStrong
        radius: 16
        offsetY: 6
    }
    Rectangle {
        anchors.fill: parent
        radius: LUMAERadius.xLarge
        color: LUMAEPalette.cardSheer
    }
    ColumnLayout {
        id: column
        x: 20
        y: 24
        width: root.width - 40
        spacing: LUMAESpacing.mediumLarge

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 144
            implicitHeight: 144
            Accessible.ignored: true
            LUMAEArtwork {
                anchors.fill: parent
                name: root.artwork
                cornerRadius: 20
            }
            LUMAEShape {
                anchors.fill: parent
                cornerRadius: 20
                strokeColor: LUMAEPalette.copperHairline
                strokeWidth: 0.8
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: LUMAESpacing.small
            Layout.rightMargin: LUMAESpacing.small
            spacing: LUMAESpacing.xSmall
            LUMAEText {
                Layout.fillWidth: true
                text: root.title
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: LUMAEPalette.plum
                font: LUMAEType.fixedSerif(21)
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Accessible.ignored: text.length === 0
            }
            LUMAEText {
                Layout.fillWidth: true
                text: root.message
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: LUMAEPalette.inkCaption
                font: LUMAEType.subheadline
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: text.length === 0
            }
        }
        LUMAEPrimaryPillButton {
            visible: root.showsAction
            Layout.topMargin: LUMAESpacing.xxSmall
            title: root.actionTitle !== undefined && root.actionTitle !== null ? root.actionTitle : ""
            onAction: {
                const run = root.action // a function given by the caller
                run()
            }
        }
    }
}
