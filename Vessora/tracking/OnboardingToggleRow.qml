import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Tracking

// A row of an onboarding section: a wrapping label and the switch that sets it.
Item {
    id: toggleRow
    property alias text: label.text
    property alias checked: toggle.checked
    property alias toggleName: toggle.objectName
    signal toggled(bool checked)
    Layout.fillWidth: true
    implicitHeight: Math.max(label.implicitHeight, toggle.implicitHeight) + 2 * LUMAESpacing.smallMedium
    LUMAEText {
        id: label
        x: LUMAESpacing.large
        width: toggleRow.width - 2 * LUMAESpacing.large - toggle.width - LUMAESpacing.small
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        font: LUMAEType.body
        color: LUMAEPalette.ink
    }
    LUMAESwitch {
        id: toggle
        anchors.right: parent.right
        anchors.rightMargin: LUMAESpacing.large
        anchors.verticalCenter: parent.verticalCenter
        tint: LUMAEPalette.accent
        Accessible.name: label.text
        onToggled: toggleRow.toggled(checked)
    }
}
