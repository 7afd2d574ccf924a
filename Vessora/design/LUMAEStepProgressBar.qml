import QtQuick
import QtQuick.Layouts
import Vessora.Design

// Progress through a multi-step flow: a 6-point capsule track filled from the leading edge.
// A screen reader reads it as a progress bar named by `label` (the step counter's text).
Item {
    id: root
    property int currentStep: 0
    property int totalSteps: 1
    property string label
    readonly property real fraction: LUMAERules.stepFraction(currentStep, totalSteps)
    readonly property real fillWidth: LUMAERules.stepFillWidth(width, fraction)

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 6
    height: 6

    Accessible.role: Accessible.ProgressBar
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.26)
    }
    LUMAEShape {
        id: fill
        objectName: "stepProgressFill"
        height: parent.height
        width: root.fillWidth
        shape: LUMAEShape.Capsule
        gradientColors: [LUMAEPalette.copperGradientStart, LUMAEPalette.brandPlum]
        gradientFrom: Qt.point(0, 0.5)
        gradientTo: Qt.point(1, 0.5)
        Behavior on width {
            NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
        }
    }
}
