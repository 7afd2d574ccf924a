import QtQuick
import Vessora.Design

// The press feedback of cards, chips, pills, day cells and tabs: fills its parent, takes the
// taps, and while pressed scales the target by pressedScale (not under reduce motion) and
// dims it to 0.94.
MouseArea {
    id: press
    property real pressedScale: 0.96
    property Item target: parent
    readonly property real currentScale: animatedScale
    property real animatedScale: LUMAEMotion.pressScale(press.pressed, press.pressedScale)
    property real animatedOpacity: LUMAEMotion.pressOpacity(press.pressed)

    anchors.fill: parent
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

    Behavior on animatedScale {
        NumberAnimation { duration: LUMAEMotion.pressDuration; easing: LUMAEMotion.pressEasing }
    }
    Behavior on animatedOpacity {
        NumberAnimation { duration: LUMAEMotion.pressDuration; easing: LUMAEMotion.pressEasing }
    }
    Binding { target: press.target; property: "scale"; value: press.animatedScale }
    Binding { target: press.target; property: "opacity"; value: press.animatedOpacity }
}
