import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The full-width primary capsule. A tap counts and runs `action`, with one light impact
// unless reduce motion is on; a disabled pill ignores taps.
Item {
    id: root
    property string title
    property var leadingIcon: undefined // an icon name, or undefined for none
    property bool isEnabled: true
    property int tapTick: 0
    signal action()

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 48
    implicitHeight: Math.max(52, row.implicitHeight + 16)
    // Off also for the screen reader, which reads the pill as disabled.
    enabled: isEnabled
    activeFocusOnTab: isEnabled

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: if (root.isEnabled) press.clicked(null)

    LUMAEDropShadow {
        anchors.fill: capsule
        shape: LUMAEShape.Capsule
        color: LUMAEPalette.alpha(LUMAEPalette.brandPlum, root.isEnabled ? 0.24 : 0)
        radius: 10
        offsetY: 4
    }
    Rectangle {
        id: capsule
        anchors.fill: parent
        radius: height / 2
        color: LUMAEPalette.alpha(LUMAEPalette.brandPlum, root.isEnabled ? 1 : 0.4)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: LUMAESpacing.smallMedium
        LUMAEIcon {
            visible: root.leadingIcon !== undefined && root.leadingIcon !== null
            name: visible ? root.leadingIcon : ""
            size: 18
            color: LUMAEPalette.onAccent
            anchors.verticalCenter: parent.verticalCenter
        }
        LUMAEText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: LUMAEPalette.onAccent
            font: LUMAEType.button
            width: Math.min(implicitWidth, root.width - 48 - (root.leadingIcon ? 28 : 0))
            elide: Text.ElideRight
        }
    }
    LUMAELightHaptic { trigger: root.tapTick }
    LUMAECardPressStyle {
        id: press
        pressedScale: 0.985
        enabled: root.isEnabled
        onClicked: {
            root.tapTick += 1
            root.action()
        }
    }
    LUMAEFocusRing {
        cornerRadius: root.height / 2
        pressKeys: true
        onActivated: if (root.isEnabled) press.clicked(null)
    }
}
