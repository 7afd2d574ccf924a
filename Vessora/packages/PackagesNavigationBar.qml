import QtQuick
import Vessora.Design
import Vessora.Packages

// The inline navigation bar of the quiz and package screens: the title in the middle, an
// optional text action at the leading edge (back or close) and one at the trailing edge (done).
Item {
    id: bar
    property string title
    property string leadingText
    property string leadingIdentifier
    property bool showsBackChevron: false
    property string trailingText
    property string trailingIdentifier
    signal leadingClicked()
    signal trailingClicked()

    implicitHeight: 52
    z: 1

    LUMAEText {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Math.max(leading.width, trailing.width) - 2 * LUMAESpacing.large)
        text: bar.title
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font: LUMAEType.headline
        color: LUMAEPalette.ink
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    component BarButton: LUMAEButton {
        id: button
        property string label
        property bool chevron: false
        visible: label.length > 0
        width: visible ? row.implicitWidth + LUMAESpacing.large : 0
        height: 44
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: label
        Row {
            id: row
            anchors.centerIn: parent
            spacing: LUMAESpacing.xxxSmall
            LUMAESymbol {
                visible: button.chevron
                anchors.verticalCenter: parent.verticalCenter
                name: "lumae-icon-chevron-left"
                pointSize: 17
                color: LUMAEPalette.plum
            }
            LUMAEText {
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                font: LUMAEType.body
                color: LUMAEPalette.plum
                opacity: button.down ? 0.5 : 1
            }
        }
    }

    BarButton {
        id: leading
        objectName: bar.leadingIdentifier
        x: LUMAESpacing.small
        label: bar.leadingText
        chevron: bar.showsBackChevron
        onClicked: bar.leadingClicked()
    }
    BarButton {
        id: trailing
        objectName: bar.trailingIdentifier
        x: bar.width - width - LUMAESpacing.small
        label: bar.trailingText
        onClicked: bar.trailingClicked()
    }
}
