import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A flowing row of filter chips from a screen object's chip rows (key, identifier, titleKey,
// selected); a tap reports the chip's key.
LUMAEChipFlowLayout {
    id: chips
    property var model
    signal picked(string key)

    Layout.fillWidth: true
    horizontalSpacing: LUMAESpacing.small
    verticalSpacing: LUMAESpacing.small
    Repeater {
        model: chips.model
        delegate: KitFilterChip {
            required property string key
            required property string titleKey
            required identifier
            required selected
            title: qsTrId(titleKey)
            onAction: chips.picked(key)
        }
    }
}
