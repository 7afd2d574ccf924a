import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// The single-line text field of every form: ink text inset by 12 on `fillColor`, in a rounded
// rectangle with a thin stroke (`strokeColor`, `strokeWidth`: a form marks a wrong entry there).
// The keyboard's focus draws the focus ring; disabled, it fades and takes no input. Set
// objectName to the field's identifier. A screen reader names the field by `label`, the text of
// the label shown beside it; a field without one is named by its placeholder.
TextField {
    id: field
    property color fillColor: LUMAEPalette.background
    property color strokeColor: LUMAEPalette.fieldOutline
    property real strokeWidth: 1
    property real radius: LUMAERadius.field
    property string label

    Layout.fillWidth: true
    padding: LUMAESpacing.medium
    color: LUMAEPalette.ink
    placeholderTextColor: LUMAEPalette.inkPlaceholder
    selectionColor: LUMAEPalette.selection
    font: LUMAEType.body
    opacity: enabled ? 1 : 0.5
    Accessible.name: label.length > 0 ? label : placeholderText

    background: Rectangle {
        radius: field.radius
        color: field.fillColor
        border.color: field.strokeColor
        border.width: field.strokeWidth

        LUMAEFocusRing {
            target: field
            cornerRadius: field.radius
        }
    }
}
