import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A round icon button, selectable by its caller: the title under the circle (CaptionBelow) or
// icon and title inside it (LabelInside). Each change of isSelected gives a selection tick
// unless reduce motion is on.
Item {
    id: root
    property string title
    property string icon
    property bool isSelected: false
    property int layout: LUMAERoundButtonLayout.CaptionBelow
    property real circleSize: 62
    signal action()
    // With `choosesByKey`, Space, Return and Enter on the focused button emit `keyChosen` instead
    // of running the tap's action: one choice of a radio group, which the keys choose and never
    // clear (a tap on the chosen one may).
    property bool choosesByKey: false
    signal keyChosen()

    readonly property bool captionBelow: layout === LUMAERoundButtonLayout.CaptionBelow
    readonly property color circleColor: isSelected ? LUMAEPalette.brandPlum : LUMAEPalette.blush

    Layout.fillWidth: true
    activeFocusOnTab: true
    implicitWidth: Math.max(44, circleSize)
    implicitHeight: captionBelow ? Math.max(44, circleSize) + 7 + caption.implicitHeight : circleSize

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.selected: isSelected
    Accessible.onPressAction: press.clicked(null)

    // CaptionBelow: circle block, then the caption.
    Item {
        id: circleBlock
        visible: root.captionBelow
        width: parent.width
        height: Math.max(root.circleSize, 44)
        Rectangle {
            anchors.centerIn: parent
            width: root.circleSize
            height: root.circleSize
            radius: width / 2
            color: root.circleColor
            Behavior on color { ColorAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing } }
        }
        LUMAEIcon {
            anchors.centerIn: parent
            name: root.icon
            size: 28
            color: root.isSelected ? LUMAEPalette.onAccent : LUMAEPalette.copper
        }
    }
    LUMAEText {
        id: caption
        visible: root.captionBelow
        anchors.top: circleBlock.bottom
        anchors.topMargin: 7
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        color: root.isSelected ? LUMAEPalette.plum : LUMAEPalette.ink
        font: LUMAEType.weighted(LUMAEType.footnote, root.isSelected ? Font.DemiBold : Font.Normal)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    // LabelInside: icon and title inside the circle.
    Rectangle {
        visible: !root.captionBelow
        anchors.centerIn: parent
        width: root.circleSize
        height: root.circleSize
        radius: width / 2
        color: root.circleColor
        Behavior on color { ColorAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing } }
    }
    Column {
        visible: !root.captionBelow
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: LUMAESpacing.xxSmall
        LUMAEIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.icon
            size: 26
            color: root.isSelected ? LUMAEPalette.onAccent : LUMAEPalette.ink
        }
        LUMAEText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            color: root.isSelected ? LUMAEPalette.onAccent : LUMAEPalette.ink
            // A fixed size: the title sits inside the circle, which keeps its size.
            font: LUMAEType.fixed(12, root.isSelected ? Font.DemiBold : Font.Medium)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    LUMAESelectionHaptic { trigger: root.isSelected }
    LUMAECardPressStyle {
        id: press
        pressedScale: 0.96
        onClicked: root.action()
    }
    LUMAEFocusRing {
        cornerRadius: LUMAERadius.field
        pressKeys: true
        onActivated: {
            if (root.choosesByKey)
                root.keyChosen()
            else
                press.clicked(null)
        }
    }
}
