import QtQuick
import Vessora.Design

// A number in text (a counter, a duration, a price) that changes with a counting transition:
// the old text rises and fades out, the new one rises from below and fades in. `text` is the
// new value at once; only the drawing follows. The text face's figures share one width, so
// the digits do not shift what stands beside them. The motion is the rolling-value spring
// unless a screen names its own; under reduce motion only the fade runs.
Item {
    id: numeric

    property string text
    property alias font: label.font
    property alias color: label.color
    property alias wrapMode: label.wrapMode
    property alias horizontalAlignment: label.horizontalAlignment
    property int duration: LUMAEMotion.valueDuration
    property var easing: LUMAEMotion.valueEasing
    // How far the text travels.
    readonly property real rise: LUMAEMotion.reduceMotion ? 0 : Math.min(8, label.height / 2)

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    baselineOffset: label.baselineOffset
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    LUMAEText {
        id: label
        width: numeric.width
        text: numeric.text
        transform: Translate { id: shift }
        Behavior on text {
            enabled: numeric.visible
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: label; property: "opacity"; to: 0; duration: numeric.duration / 2 }
                    NumberAnimation { target: shift; property: "y"; to: -numeric.rise; duration: numeric.duration / 2 }
                }
                PropertyAction {}
                PropertyAction { target: shift; property: "y"; value: numeric.rise }
                ParallelAnimation {
                    NumberAnimation { target: label; property: "opacity"; to: 1; duration: numeric.duration / 2; easing: numeric.easing }
                    NumberAnimation { target: shift; property: "y"; to: 0; duration: numeric.duration / 2; easing: numeric.easing }
                }
            }
        }
    }
}
