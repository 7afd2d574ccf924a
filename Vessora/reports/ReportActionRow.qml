import QtQuick
import QtQuick.Layouts
import Vessora.Design

// One action of the screenshot sheet: an icon disc, a title with a subtitle, and a chevron;
// the prominent row is tinted and framed.
LUMAEButton {
    id: row
    focusRadius: LUMAERadius.button

    property bool prominent: false
    property string symbol
    property string title
    property string subtitle

    implicitHeight: Math.max(48, content.implicitHeight + 2 * pad)
    readonly property real pad: prominent ? LUMAESpacing.smallMedium : LUMAESpacing.xxSmall
    Accessible.name: title
    Accessible.description: subtitle

    background: Rectangle {
        visible: row.prominent
        radius: LUMAERadius.button
        color: row.down ? LUMAEPalette.orangeWashPressed : LUMAEPalette.orangeWash
        border.color: LUMAEPalette.orangeOutline
        border.width: 1
    }
    Item {
        anchors.fill: parent
        implicitHeight: content.implicitHeight
        RowLayout {
            id: content
            anchors.fill: parent
            anchors.margins: row.pad
            spacing: LUMAESpacing.medium
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 20
                color: row.prominent ? LUMAEPalette.orangeFixed : LUMAEPalette.cardTranslucent
                border.color: row.prominent ? "transparent" : LUMAEPalette.orangeStrokeStrong
                border.width: row.prominent ? 0 : 1.25
                LUMAESymbol {
                    anchors.centerIn: parent
                    name: row.symbol
                    pointSize: row.prominent ? 15 : 14
                    color: row.prominent ? LUMAEPalette.onAccent : LUMAEPalette.orange
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    Layout.fillWidth: true
                    text: row.title
                    font: LUMAEType.headline
                    color: row.prominent ? LUMAEPalette.orange : LUMAEPalette.ink
                    wrapMode: Text.Wrap
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: row.subtitle
                    font: LUMAEType.caption
                    color: LUMAEPalette.inkAside
                    wrapMode: Text.Wrap
                }
            }
            LUMAESymbol {
                Layout.leftMargin: LUMAESpacing.xxSmall
                name: "chevron.right"
                pointSize: LUMAEType.caption.pixelSize
                color: row.prominent ? LUMAEPalette.orange : LUMAEPalette.mauve
            }
        }
    }
}
