import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// A stepper row: its label (with the value in it) and minus/plus buttons within a range. Each
// step asks `step` with the new value; the shown value always follows `stored`, so a refused
// save puts it back.
RowLayout {
    id: row
    property string label
    property int from: 0
    property int to: 100
    property int stored: 0
    signal step(int value)

    Layout.fillWidth: true
    LUMAEText {
        objectName: row.objectName + "Label"
        Layout.fillWidth: true
        // Centred on the box, however many lines it takes.
        Layout.alignment: Qt.AlignVCenter
        verticalAlignment: Text.AlignVCenter
        text: row.label
        font: LUMAEType.body
        color: LUMAEPalette.ink
        wrapMode: Text.Wrap
    }
    SpinBox {
        id: box
        objectName: row.objectName + "Box"
        from: row.from
        to: row.to
        value: row.stored
        font: LUMAEType.body
        Accessible.name: row.label
        palette.base: LUMAEPalette.card
        palette.text: LUMAEPalette.ink
        palette.buttonText: LUMAEPalette.ink
        palette.button: LUMAEPalette.controlFill
        palette.mid: LUMAEPalette.controlEdge
        palette.window: LUMAEPalette.card
        palette.light: LUMAEPalette.card
        palette.dark: LUMAEPalette.ink
        // Its own focus mark and selected text in the selection tint; the ring shows the keyboard.
        palette.highlight: LUMAEPalette.selection
        onValueModified: {
            row.step(value)
            value = Qt.binding(() => row.stored)
        }
        // The keys go to the box's text field: its focus is the box's.
        LUMAEFocusRing { target: box.contentItem; cornerRadius: 0 }
    }
}
