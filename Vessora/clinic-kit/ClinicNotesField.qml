import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// A text field that grows with its text between `minimumLines` and `maximumLines` lines,
// dressed like the clinic's single-line field. Set objectName to the field's identifier.
TextArea {
    id: area
    property int minimumLines: 2
    property int maximumLines: 4
    readonly property real lineSpan: fontMetrics.lineSpacing

    Layout.fillWidth: true
    Layout.preferredHeight: Math.min(Math.max(contentHeight, minimumLines * lineSpan),
                                     maximumLines * lineSpan) + topPadding + bottomPadding
    padding: LUMAESpacing.medium
    wrapMode: TextEdit.Wrap
    color: LUMAEPalette.ink
    placeholderTextColor: LUMAEPalette.inkPlaceholder
    selectionColor: LUMAEPalette.selection
    font: LUMAEType.body
    Accessible.name: placeholderText

    FontMetrics {
        id: fontMetrics
        font: area.font
    }
    background: Rectangle {
        radius: LUMAERadius.field
        color: LUMAEPalette.background
        border.color: LUMAEPalette.fieldOutline
        border.width: 1
    }
}
