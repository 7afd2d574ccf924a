import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// A row of capsules for the levels 1 to `count`; the chosen one is filled plum. `level` is the
// chosen level and only the caller changes it: a tap, Space or Return asks for a level through
// `chosen(level)`, and choosing the chosen level again keeps it chosen. Capsules are named
// `optionName` + "-" + level; each reads as `label` and its level to a screen reader.
RowLayout {
    id: selector
    property string label
    property string optionName: objectName
    property int count: 5
    property int level: 0
    signal chosen(int level)

    Layout.fillWidth: true
    spacing: LUMAESpacing.small

    Repeater {
        model: selector.count
        delegate: AbstractButton {
            id: option
            required property int index
            readonly property int value: index + 1
            objectName: selector.optionName + "-" + value
            Layout.fillWidth: true
            implicitHeight: 36
            // Shown as chosen from `level` alone: a tap never flips it.
            checked: selector.level === value
            text: String(value)
            // Declared again as a property: the control puts back its own role when
            // accessibility turns on.
            readonly property int accessibleRole: Accessible.RadioButton
            Accessible.role: Accessible.RadioButton
            Accessible.name: selector.label + " " + text
            Accessible.checkable: true
            Accessible.checked: checked
            onClicked: selector.chosen(value)
            contentItem: LUMAEText {
                text: option.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                color: option.checked ? LUMAEPalette.onAccent : LUMAEPalette.ink
            }
            background: Rectangle {
                radius: height / 2
                color: option.checked ? LUMAEPalette.plumFixed : LUMAEPalette.background
                border.width: option.checked ? 0 : 1
                border.color: LUMAEPalette.fieldOutline
                LUMAEFocusRing {
                    target: option
                    cornerRadius: height / 2
                }
            }
        }
    }
}
