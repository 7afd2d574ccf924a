import QtQuick
import QtQuick.Layouts
import Vessora.Design

// One tile of the Today screen's week strip: weekday and day number on a rounded tile, plum
// when selected, with a small period dot under it (its space always kept). A disabled tile
// ignores taps.
Item {
    id: root
    property string weekday
    property string dayNumber
    property bool isSelected: false
    property bool isDisabled: false
    property bool hasPeriodDot: false
    signal action()

    readonly property colorRole foreground: LUMAERules.weekTileForeground(isSelected, isDisabled)
    readonly property colorRole background: LUMAERules.weekTileBackground(isSelected, isDisabled)
    readonly property color foregroundColor: foreground.role === "white"
        ? LUMAEPalette.onAccent : LUMAEPalette.alpha(LUMAEPalette[foreground.role], foreground.opacity)

    Layout.fillWidth: true
    implicitWidth: 44
    implicitHeight: tile.height + 4 + 4.5
    activeFocusOnTab: !isDisabled
    // A disabled tile is exposed as disabled too.
    enabled: !isDisabled

    // An item of the week: focusable, selectable, and read as selected while it is.
    Accessible.role: Accessible.ListItem
    Accessible.name: weekday + " " + dayNumber
    Accessible.focusable: !isDisabled
    Accessible.selectable: true
    Accessible.selected: isSelected
    Accessible.onPressAction: if (!root.isDisabled) press.clicked(null)

    Item {
        id: tile
        width: parent.width
        height: Math.max(54, column.implicitHeight + 12)

        LUMAEDropShadow {
            anchors.fill: parent
            cornerRadius: 15
            color: LUMAEPalette.alpha(LUMAEPalette.brandPlum, root.isSelected ? 0.24 : 0)
            radius: 6
            offsetY: 3
        }
        Rectangle {
            anchors.fill: parent
            radius: 15
            color: LUMAEPalette.alpha(LUMAEPalette[root.background.role], root.background.opacity)
            border.width: root.isSelected ? 0 : 0.8
            border.color: LUMAEPalette.hairline
            Behavior on color { ColorAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing } }
        }
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 4
            spacing: LUMAESpacing.xxxSmall
            LUMAEText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.weekday
                color: root.foregroundColor
                // A fixed size: the tile is 44 px wide whatever the text scale.
                font: LUMAEType.fixed(11, root.isSelected ? Font.Medium : Font.Normal)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            LUMAEText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.dayNumber
                color: root.foregroundColor
                // A fixed size, like the weekday above.
                font: LUMAEType.italic(LUMAEType.fixedSerif(18))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        LUMAECardPressStyle {
            id: press
            pressedScale: 0.97
            target: tile
            enabled: !root.isDisabled
            onClicked: root.action()
        }
        LUMAEFocusRing {
            target: root
            cornerRadius: LUMAERadius.button
            pressKeys: true
            onActivated: if (!root.isDisabled) press.clicked(null)
        }
    }
    Rectangle {
        anchors.top: tile.bottom
        anchors.topMargin: LUMAESpacing.xxSmall
        anchors.horizontalCenter: parent.horizontalCenter
        width: 4.5
        height: 4.5
        radius: width / 2
        color: root.hasPeriodDot ? LUMAEPalette.brandPlum : "transparent"
    }
}
