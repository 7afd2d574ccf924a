import QtQuick
import QtQuick.Layouts
import Vessora.Design

// One centred line (or more) with a small lock: the privacy note under a form.
Item {
    id: root
    property string text
    readonly property color foreground: LUMAEPalette.inkDetail

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: LUMAESpacing.xSmall
        LUMAEIcon {
            name: "lumae-icon-lock"
            size: 13
            color: root.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        LUMAEText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 19)
            text: root.text
            color: root.foreground
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: LUMAEType.caption
            Accessible.name: text
        }
    }
}
