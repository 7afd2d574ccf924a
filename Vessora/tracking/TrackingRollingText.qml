import QtQuick
import Vessora.Design

// A text whose changes cross-fade: the old text fades out and the new one fades in, and with
// `rises` (figures counting up) the old one also leaves upwards and the new one comes from
// below. The curve is the design system's value change (a spring of 0.3 s, damping 0.88)
// unless a screen gives its own; under reduce motion the text only fades, over 0.1 s.
LUMAEText {
    id: rolling
    property bool rises: true
    property int duration: LUMAEMotion.valueDuration
    property var curve: LUMAEMotion.valueEasing
    // True while a change is being shown.
    readonly property bool transitionRunning: change.running
    readonly property real riseDistance: rises && !LUMAEMotion.reduceMotion ? 6 : 0

    transform: Translate { id: shift }
    Behavior on text {
        SequentialAnimation {
            id: change
            ParallelAnimation {
                NumberAnimation { target: rolling; property: "opacity"; to: 0; duration: rolling.duration / 2 }
                NumberAnimation { target: shift; property: "y"; to: -rolling.riseDistance; duration: rolling.duration / 2 }
            }
            PropertyAction {}
            PropertyAction { target: shift; property: "y"; value: rolling.riseDistance }
            ParallelAnimation {
                NumberAnimation { target: rolling; property: "opacity"; to: 1; duration: rolling.duration / 2; easing: rolling.curve }
                NumberAnimation { target: shift; property: "y"; to: 0; duration: rolling.duration / 2; easing: rolling.curve }
            }
        }
    }
}
