import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A switch row: its label and a switch that always shows `stored`; a flip asks `toggled` with
// the new value, so a refused save puts the switch back. Label and switch are centred on the
// row by anchors: a label that wraps while the page first takes its width then leaves the
// switch where it belongs (an inner row layout kept the switch where the taller first pass had
// put it, over the divider below).
Item {
    id: row
    property string label
    property bool stored: false
    signal toggled(bool on)

    Layout.fillWidth: true
    implicitWidth: labelText.implicitWidth + LUMAESpacing.xSmall + control.implicitWidth
    implicitHeight: Math.max(labelText.implicitHeight, control.implicitHeight)

    LUMAEText {
        id: labelText
        anchors.left: parent.left
        anchors.right: control.left
        anchors.rightMargin: LUMAESpacing.xSmall
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font: LUMAEType.body
        color: LUMAEPalette.ink
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
    LUMAESwitch {
        id: control
        objectName: row.objectName + "Switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: row.stored
        Accessible.name: row.label
        onToggled: {
            row.toggled(checked)
            checked = Qt.binding(() => row.stored)
        }
    }
}
