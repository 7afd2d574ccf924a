import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// A segmented picker: one capsule per title on a faint track, the chosen one raised on the card
// colour (the mauve in dark). `current` is the chosen index and only the caller changes it: a
// tap, Space or Return asks for an index through `chosen(index)`, and choosing the chosen option
// again keeps it chosen. Options are named objectName + "-" + index.
Rectangle {
    id: control
    property var titles: []
    property int current: 0
    signal chosen(int index)

    Layout.fillWidth: true
    implicitHeight: 36
    radius: height / 2
    color: LUMAEPalette.tintSubtle
    Accessible.role: Accessible.PageTabList

    RowLayout {
        anchors.fill: parent
        anchors.margins: LUMAESpacing.xxxSmall
        spacing: LUMAESpacing.xxxSmall
        Repeater {
            model: control.titles
            delegate: AbstractButton {
                id: option
                required property int index
                required property string modelData
                objectName: control.objectName + "-" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Shown as chosen from `current` alone: a tap never flips it.
                checked: control.current === index
                text: modelData
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: checked
                onClicked: control.chosen(index)
                contentItem: LUMAEText {
                    text: option.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font: LUMAEType.weighted(LUMAEType.footnote, option.checked ? Font.DemiBold : Font.Normal)
                    color: option.checked ? LUMAEPalette.chosenSegmentText : LUMAEPalette.ink
                }
                background: Rectangle {
                    radius: height / 2
                    color: option.checked ? LUMAEPalette.chosenSegment : "transparent"
                    LUMAEFocusRing {
                        target: option
                        cornerRadius: height / 2
                    }
                }
            }
        }
    }
}
