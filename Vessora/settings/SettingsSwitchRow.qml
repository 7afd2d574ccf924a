import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A switch row: its label and a switch that always shows `stored`; a flip asks `toggled` with
// the new value, so a refused save puts the switch back.
RowLayout {
    id: row
    property string label
    property bool stored: false
    signal toggled(bool on)

    Layout.fillWidth: true
    Text {
        Layout.fillWidth: true
        text: row.label
        font: LUMAEType.body
        color: LUMAEPalette.ink
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
    LUMAESwitch {
        id: control
        objectName: row.objectName + "Switch"
        checked: row.stored
        Accessible.name: row.label
        onToggled: {
            row.toggled(checked)
            checked = Qt.binding(() => row.stored)
        }
    }
}
