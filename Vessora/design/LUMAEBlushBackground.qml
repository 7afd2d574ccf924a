import QtQuick
import Vessora.Design

// The brand background behind a screen: the blush-to-mauve gradient, a faint paper or silk
// texture that drifts slowly (still under reduce motion), and a mauve glow near the
// top-trailing corner. Place it as the bottom layer, filling the window.
Item {
    id: root
    property bool paperGrain: false

    clip: true

    Rectangle {
        anchors.fill: parent
        color: LUMAEPalette.background
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: LUMAEPalette.background }
            GradientStop { position: 0.3; color: LUMAEPalette.background }
            GradientStop { position: 0.68; color: LUMAEPalette.controlFill }
            GradientStop { position: 1.0; color: LUMAEPalette.outlineSoft }
        }
    }
    Item {
        anchors.fill: parent
        clip: true
        Accessible.ignored: true
        LUMAEArtwork {
            id: texture
            anchors.fill: parent
            name: root.paperGrain ? "LUMAEBgPaper" : "LUMAEBgSilk"
            scale: 1.04
            opacity: LUMAEPalette.dark ? 0.06 : (root.paperGrain ? 0.28 : 0.24)
        }
        LUMAEAmbientDrift {
            target: texture
            amplitude: 4
        }
    }
    LUMAERadialGlow {
        anchors.fill: parent
        color: LUMAEPalette.controlFill
        center: Qt.point(0.92, 0.1)
        startRadius: 12
        endRadius: 210
    }
}
