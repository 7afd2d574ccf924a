import QtQuick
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
    LUMAELevelSelector {
        optionName: selector.objectName
        label: selector.label
        level: selector.level
        onChosen: level => selector.chosen(level)
    }
}
