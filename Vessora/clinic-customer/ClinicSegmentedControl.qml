import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// A segmented picker: one capsule per title, the chosen one filled. `current` is the chosen
// index; a tap asks for another through `chosen(index)`. Options are named objectName + "-" + index.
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
                checkable: true
                checked: control.current === index
                text: modelData
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                onClicked: control.chosen(index)
                contentItem: Text {
                    text: option.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font: LUMAEType.weighted(LUMAEType.footnote, option.checked ? Font.DemiBold : Font.Normal)
                    color: option.checked ? LUMAEPalette.plum : LUMAEPalette.ink
                }
                background: Rectangle {
                    radius: height / 2
                    color: option.checked ? LUMAEPalette.card : "transparent"
                }
            }
        }
    }
}
