import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design
import Vessora.ClinicKit

// A label over five capsules for the levels 1 to 5; the chosen one is filled plum. A tap asks
// for its level through `chosen(level)`. Capsules are named objectName + "-" + level.
ColumnLayout {
    id: selector
    property string label
    property int level: 4
    signal chosen(int level)

    Layout.fillWidth: true
    spacing: LUMAESpacing.xSmall

    ClinicFormLabel { text: selector.label }
    RowLayout {
        Layout.fillWidth: true
        spacing: LUMAESpacing.small
        Repeater {
            model: 5
            delegate: AbstractButton {
                id: option
                required property int index
                readonly property int value: index + 1
                objectName: selector.objectName + "-" + value
                Layout.fillWidth: true
                implicitHeight: 36
                checkable: true
                checked: selector.level === value
                text: String(value)
                Accessible.role: Accessible.RadioButton
                Accessible.name: selector.label + " " + text
                onClicked: selector.chosen(value)
                contentItem: Text {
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
                }
            }
        }
    }
}
