import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The rose stats panel: rows of index, title and value over a large faint wordmark cut by the
// panel's bottom edge. `rows` is a list of { id, indexLabel, title, value }.
Item {
    id: root
    property var rows: []
    property real cornerRadius: 24

    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 16 + 58
    clip: true

    LUMAEShape {
        anchors.fill: parent
        cornerRadius: root.cornerRadius
        gradientColors: [LUMAEPalette.statsGradientStart, LUMAEPalette.statsGradientEnd]
        gradientFrom: Qt.point(0, 0)
        gradientTo: Qt.point(1, 1)
    }
    LUMAEText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -10
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "LUMÁE"
        color: LUMAEPalette.alpha(LUMAEPalette.onAccent, 0.14)
        // A fixed size: the wordmark is artwork behind the panel, not text to read.
        font: LUMAEType.fixedSerif(66, Font.Normal, 6)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 33
        maximumLineCount: 1
        Accessible.ignored: true
    }
    ColumnLayout {
        id: column
        x: 22
        y: 16
        width: parent.width - 44
        spacing: 0
        Repeater {
            model: root.rows
            delegate: ColumnLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 0
                Rectangle {
                    visible: index > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 46
                    implicitHeight: 1
                    color: LUMAEPalette.alpha(LUMAEPalette.onAccent, 0.28)
                }
                LUMAEStatsRow {
                    indexLabel: modelData.indexLabel
                    title: modelData.title
                    value: modelData.value
                }
            }
        }
    }
}
