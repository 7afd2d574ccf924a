import QtQuick
import Vessora.Design

// A selectable capsule chip: an optional custom icon (or else a platform symbol), then the
// title on one line at its full width. Each change of isSelected gives a selection tick unless
// reduce motion is on.
Item {
    id: root
    property string title
    property var icon: undefined
    property var systemSymbol: undefined
    property bool isSelected: false
    signal action()

    readonly property string glyphKind: LUMAERules.chipGlyphKind(icon, systemSymbol)
    readonly property color foreground: isSelected ? LUMAEPalette.onAccent : LUMAEPalette.ink

    activeFocusOnTab: true
    implicitWidth: row.implicitWidth + 28
    implicitHeight: Math.max(36, row.implicitHeight + 8)

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.selected: isSelected
    Accessible.description: isSelected ? qsTrId("a11y.selected") : ""
    Accessible.onPressAction: press.clicked(null)

    LUMAEShape {
        anchors.fill: parent
        shape: LUMAEShape.Capsule
        fillColor: root.isSelected ? LUMAEPalette.brandPlum : LUMAEPalette.blush
        strokeColor: root.isSelected ? "transparent" : LUMAEPalette.hairline
        strokeWidth: 0.8
        Behavior on fillColor {
            ColorAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
        }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        LUMAEIcon {
            visible: root.glyphKind === "icon"
            name: visible ? root.icon : ""
            size: 17
            color: root.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        LUMAESymbol {
            visible: root.glyphKind === "symbol"
            name: visible ? root.systemSymbol : ""
            pointSize: 14
            color: root.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        LUMAEText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: root.foreground
            font: LUMAEType.weighted(LUMAEType.label, root.isSelected ? Font.DemiBold : Font.Medium)
            maximumLineCount: 1
        }
    }
    LUMAESelectionHaptic { trigger: root.isSelected }
    LUMAECardPressStyle {
        id: press
        pressedScale: 0.96
        onClicked: root.action()
    }
    LUMAEFocusRing {
        cornerRadius: root.height / 2
        pressKeys: true
        onActivated: press.clicked(null)
    }
}
