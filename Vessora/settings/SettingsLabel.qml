import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A symbol and a text on one line (the text wraps), in one colour and font.
Item {
    id: label
    property string symbol
    property string text
    property font font: LUMAEType.subheadline
    property color color: LUMAEPalette.ink
    Layout.fillWidth: true
    implicitHeight: Math.max(icon.height, caption.implicitHeight)

    LUMAESymbol {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        name: label.symbol
        pointSize: label.font.pixelSize
        color: label.color
    }
    LUMAEText {
        id: caption
        objectName: label.objectName + "Text"
        anchors.left: icon.right
        anchors.leftMargin: LUMAESpacing.small
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: label.text
        font: label.font
        color: label.color
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: text.length === 0
    }
}
