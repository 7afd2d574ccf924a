import QtQuick
import QtQuick.Controls.Basic
import Vessora.Design

// The base of every button: a control that runs `clicked` on a tap, on Space, Return or Enter
// while it holds the keyboard focus, and on the screen reader's press. While pressed it shrinks
// to pressedScale (not under reduce motion) and dims to 0.94, the press feedback of cards and
// pills; `pressFeedback: false` leaves the pressed look to the face. The focus ring shows on
// keyboard focus only. A disabled button takes no tap, no key and no press, draws itself at
// disabledOpacity and reads as disabled to the screen reader. Its name is its text unless the
// caller names it. The face is the caller's: contentItem and background, or plain children.
AbstractButton {
    id: control

    property real pressedScale: 0.985
    property bool pressFeedback: true
    property real disabledOpacity: 1
    // The corner radius the focus ring follows.
    property real focusRadius: LUMAERadius.small
    // How far beyond its bounds a tap still reaches it (a small glyph's larger target).
    property real hitMargin: 0
    // Off where Return belongs to the screen's main action: Space alone presses the button.
    property bool returnPresses: true
    readonly property alias focusRingShown: ring.shown

    readonly property bool pressedLook: pressFeedback && down
    property real animatedScale: LUMAEMotion.pressScale(pressedLook, pressedScale)
    property real animatedOpacity: LUMAEMotion.pressOpacity(pressedLook)

    padding: 0
    scale: animatedScale
    opacity: animatedOpacity * (enabled ? 1 : disabledOpacity)

    containmentMask: hitMargin > 0 ? hitArea : null

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (control.enabled) control.clicked()

    Behavior on animatedScale {
        NumberAnimation { duration: LUMAEMotion.pressDuration; easing: LUMAEMotion.pressEasing }
    }
    Behavior on animatedOpacity {
        NumberAnimation { duration: LUMAEMotion.pressDuration; easing: LUMAEMotion.pressEasing }
    }

    Item {
        id: hitArea
        x: -control.hitMargin
        y: -control.hitMargin
        width: control.width + 2 * control.hitMargin
        height: control.height + 2 * control.hitMargin
    }
    HoverHandler {
        enabled: control.enabled
        cursorShape: Qt.PointingHandCursor
    }
    LUMAEFocusRing {
        id: ring
        target: control
        cornerRadius: control.focusRadius
        pressKeys: true
        returnPresses: control.returnPresses
        onActivated: control.clicked()
    }
}
