import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// The clinic's single-line text field: ink text inset by 12 on the page colour, in a rounded
// rectangle of radius 12 with a thin mauve stroke. Set objectName to the field's identifier.
TextField {
    id: field
    property color strokeColor: LUMAEPalette.fieldOutline
    property real strokeWidth: 1

    Layout.fillWidth: true
    padding: LUMAESpacing.medium
    color: LUMAEPalette.ink
    placeholderTextColor: LUMAEPalette.inkPlaceholder
    selectionColor: LUMAEPalette.selection
    font: LUMAEType.body
    Accessible.name: placeholderText

    background: Rectangle {
        radius: LUMAERadius.field
        color: LUMAEPalette.background
        border.color: field.strokeColor
        border.width: field.strokeWidth
    }
}
