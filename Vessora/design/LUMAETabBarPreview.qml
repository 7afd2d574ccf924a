import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The tab bar on a sample page, for the component gallery. selectedID follows taps on the bar.
Item {
    id: root
    property var items: []
    property int selectedID: 0

    Layout.fillWidth: true
    implicitWidth: bar.implicitWidth
    implicitHeight: 118

    LUMAEPageGradient {
        anchors.fill: parent
        radius: 18
        border.width: 0.8
        border.color: LUMAEPalette.tintFill
    }
    LUMAETabBar {
        id: bar
        objectName: "lumaeFlushTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: LUMAESpacing.mediumLarge
        items: root.items
        extendsIntoSafeArea: false
        onSelectedIDChanged: root.selectedID = selectedID
    }
    Binding { target: bar; property: "selectedID"; value: root.selectedID }
}
