import QtQuick
import Vessora.Design

// A round button holding one platform symbol: on a filled disc (`fill`), or bare when the fill
// is transparent. The caller names it: it has no text of its own.
LUMAEButton {
    id: control
    property string symbol
    property real symbolSize: LUMAEType.body.pixelSize
    property color symbolColor: LUMAEPalette.ink
    property color fill: "transparent"

    pressedScale: 0.96
    focusRadius: width / 2
    implicitWidth: 34
    implicitHeight: 34
    contentItem: Item {
        LUMAESymbol {
            anchors.centerIn: parent
            name: control.symbol
            pointSize: control.symbolSize
            color: control.symbolColor
        }
    }
    background: Rectangle {
        radius: width / 2
        color: control.fill
    }
}
