import QtQuick
import Vessora.Design

// The compact plum "done" capsule: width fits the title. Each tap runs `action` with one
// light impact unless reduce motion is on.
Item {
    id: root
    property string title
    property int tapTick: 0
    signal action()

    activeFocusOnTab: true
    implicitWidth: label.implicitWidth + 36
    implicitHeight: Math.max(34, label.implicitHeight + 8)

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: if (root.enabled) press.clicked(null)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: LUMAEPalette.brandPlum
    }
    LUMAEText {
        id: label
        anchors.centerIn: parent
        text: root.title
        color: LUMAEPalette.onAccent
        font: LUMAEType.labelStrong
    }
    LUMAELightHaptic { trigger: root.tapTick }
    LUMAECardPressStyle {
        id: press
        pressedScale: 0.985
        onClicked: {
            root.tapTick += 1
            root.action()
        }
    }
    LUMAEFocusRing {
        cornerRadius: root.height / 2
        pressKeys: true
        onActivated: press.clicked(null)
    }
}
