import QtQuick
import QtQuick.Controls.Basic
import Vessora.Core
import Vessora.Design

// A small round button with a chevron, stepping a day back or forward.
AbstractButton {
    id: button
    property string symbol

    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.Button
    contentItem: Item {
        LUMAESymbol {
            anchors.centerIn: parent
            name: button.symbol
            pointSize: 15
            color: button.enabled ? LUMAEPalette.plum : LUMAEPalette.alpha(LUMAEPalette.ink, 0.3)
        }
    }
    background: Rectangle {
        radius: height / 2
        color: button.down ? LUMAEPalette.alpha(LUMAEPalette.mauve, 0.3) : LUMAEPalette.alpha(LUMAEPalette.mauve, 0.14)
    }
}
