import QtQuick
import Vessora.Design

// The circular picture of a cycle: a faint track, a copper arc growing clockwise from the top
// to `progress` (none when undefined), sage dots at the fertile fractions, a plum marker at the
// arc's tip, and the ring's children in the middle. It sweeps in once when first shown and
// follows later changes; under reduce motion it jumps and only fades the dots and marker in.
Item {
    id: root
    property real size: 204
    property real lineWidth: 8
    property var progress: undefined
    property var fertileFractions: []
    default property alias center: centerColumn.data

    readonly property var clampedProgress: LUMAERules.clampedProgress(progress)
    property real animatedProgress: 0
    property bool hasAppeared: false
    property real decorationOpacity: hasAppeared ? 1 : 0

    implicitWidth: size + 2 * lineWidth
    implicitHeight: size + 2 * lineWidth

    Behavior on decorationOpacity {
        NumberAnimation { duration: LUMAEMotion.ringFadeDuration; easing: Appearance.reduceMotion ? LUMAEMotion.easeOut : LUMAEMotion.ringEasing }
    }

    NumberAnimation {
        id: sweep
        target: root
        property: "animatedProgress"
        duration: LUMAEMotion.ringDuration
        easing: LUMAEMotion.ringEasing
    }

    function target() {
        return clampedProgress === undefined ? 0 : clampedProgress
    }

    Component.onCompleted: {
        if (hasAppeared)
            return
        if (Appearance.reduceMotion) {
            animatedProgress = target()
            hasAppeared = true
        } else {
            animatedProgress = 0
            hasAppeared = true
            sweep.to = target()
            sweep.restart()
        }
    }
    onClampedProgressChanged: {
        if (!hasAppeared)
            return
        sweep.stop()
        if (Appearance.reduceMotion) {
            animatedProgress = target()
        } else {
            sweep.to = target()
            sweep.restart()
        }
    }

    LUMAECycleRingCanvas {
        anchors.fill: parent
        ringSize: root.size
        lineWidth: root.lineWidth
        hasProgress: root.clampedProgress !== undefined
        animatedProgress: root.animatedProgress
        decorationOpacity: root.decorationOpacity
        fertileFractions: root.fertileFractions
        trackColor: LUMAEPalette.dividerStrong
        gradientStart: LUMAEPalette.copperGradientStart
        gradientEnd: LUMAEPalette.copperGradientEnd
        dotRimColor: LUMAEPalette.background
        dotColor: LUMAEPalette.sage
        markerColor: LUMAEPalette.brandPlum
    }
    Column {
        id: centerColumn
        anchors.centerIn: parent
        width: Math.max(0, root.size - 56)
        spacing: LUMAESpacing.xxxSmall
    }
}
