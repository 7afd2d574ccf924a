import QtQuick
import QtQuick.Layouts
import Vessora.Design

// One metric: a symbol in a small disc, a large serif number and a caption; the emphasised
// tile sits on the plum gradient in white.
Item {
    id: root
    property string value
    property string label
    property string symbol
    property bool emphasized: false

    Layout.fillWidth: true
    implicitWidth: 150
    implicitHeight: column.implicitHeight + 28

    LUMAEDropShadow {
        anchors.fill: parent
        cornerRadius: 20
        color: LUMAEPalette.alpha(LUMAEPalette.plumFixed, root.emphasized ? 0.18 : 0.07)
        radius: 14
        offsetY: 6
    }
    LUMAEShape {
        anchors.fill: parent
        cornerRadius: 20
        fillColor: LUMAEPalette.cardTranslucent
        gradientColors: root.emphasized ? [LUMAEPalette.brandPlum, LUMAEPalette.plumDeep] : []
        gradientFrom: Qt.point(0, 0)
        gradientTo: Qt.point(1, 1)
    }
    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: root.width - 28
        spacing: LUMAESpacing.smallMedium
        RowLayout {
            Layout.fillWidth: true
            Rectangle {
                implicitWidth: 34
                implicitHeight: 34
                radius: 17
                color: root.emphasized ? LUMAEPalette.alpha(LUMAEPalette.onAccent, 0.22) : LUMAEPalette.blush
                LUMAESymbol {
                    anchors.centerIn: parent
                    name: root.symbol
                    pointSize: 15
                    color: root.emphasized ? LUMAEPalette.onAccent : LUMAEPalette.copper
                }
            }
            Item { Layout.fillWidth: true }
            LUMAEText {
                id: valueText
                text: root.value
                color: root.emphasized ? LUMAEPalette.onAccent : LUMAEPalette.plum
                font: LUMAEType.serif(LUMAEType.largeTitle)
                Behavior on text {
                    SequentialAnimation {
                        NumberAnimation { target: valueText; property: "opacity"; to: 0; duration: LUMAEMotion.valueDuration / 2 }
                        PropertyAction {}
                        NumberAnimation { target: valueText; property: "opacity"; to: 1; duration: LUMAEMotion.valueDuration / 2; easing: LUMAEMotion.valueEasing }
                    }
                }
            }
        }
        LUMAEText {
            Layout.fillWidth: true
            text: root.label
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: root.emphasized ? LUMAEPalette.alpha(LUMAEPalette.onAccent, 0.92) : LUMAEPalette.inkCaption
            font: LUMAEType.detail
        }
    }
}
