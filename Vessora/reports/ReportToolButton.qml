import QtQuick
import Vessora.Design

// A small framed button of the report form's tool row: a symbol and a label in one tint.
LUMAEButton {
    id: tool
    focusRadius: LUMAERadius.control

    property string symbol
    property color tint: LUMAEPalette.ink

    Accessible.name: text
    implicitWidth: row.implicitWidth + 26
    implicitHeight: row.implicitHeight + 2 * LUMAESpacing.small
    background: Rectangle {
        radius: LUMAERadius.control
        color: tool.down ? LUMAEPalette.toolFillPressed : LUMAEPalette.toolFill
        border.color: LUMAEPalette.copperStroke
        border.width: 1
    }
    Item {
        anchors.fill: parent
        Row {
            id: row
            anchors.centerIn: parent
            spacing: LUMAESpacing.xSmall
            LUMAESymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: tool.symbol
                pointSize: LUMAEType.subheadline.pixelSize
                color: tool.tint
            }
            LUMAEText {
                anchors.verticalCenter: parent.verticalCenter
                text: tool.text
                font: LUMAEType.weighted(LUMAEType.subheadline, Font.Medium)
                color: tool.tint
            }
        }
    }
}
