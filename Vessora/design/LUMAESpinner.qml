import QtQuick
import Vessora.Design

// The busy indicator of every screen: eight dots round a circle, graded from full `color` to
// faint, turning once a second while `running`. Tinted for its background (plum on cards, the
// accent's ink on a filled button), so it reads in light and dark. With reduce motion on the
// dots hold still; hidden, it does not animate.
Item {
    id: spinner
    property color color: LUMAEPalette.plum
    property bool running: true
    property real size: 20
    // What a screen reader says while it turns ("Checking", "Sending"); empty: not announced.
    property string accessibleName

    implicitWidth: size
    implicitHeight: size
    visible: running
    Accessible.role: Accessible.Animation
    Accessible.name: accessibleName
    Accessible.ignored: accessibleName.length === 0 || !running

    Item {
        id: wheel
        objectName: "spinnerWheel"
        anchors.centerIn: parent
        width: Math.min(spinner.width, spinner.height)
        height: width
        readonly property real dot: width * 0.22

        Repeater {
            model: 8
            delegate: Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 4
                width: wheel.dot
                height: wheel.dot
                radius: wheel.dot / 2
                x: wheel.width / 2 + Math.sin(angle) * (wheel.width - wheel.dot) / 2 - wheel.dot / 2
                y: wheel.height / 2 - Math.cos(angle) * (wheel.height - wheel.dot) / 2 - wheel.dot / 2
                color: spinner.color
                opacity: 1 - index * 0.11
                antialiasing: true
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: spinner.running && spinner.visible && !LUMAEMotion.reduceMotion
        }
    }
}
