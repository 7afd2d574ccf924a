import QtQuick
import Vessora.Design

// The page gradient: the page colour over the top third, then blending towards mauve.
Rectangle {
    id: root
    readonly property var stops: LUMAEPalette.dark, LUMAEPalette.pageGradientStops()
    gradient: Gradient {
        GradientStop { position: root.stops[0].position; color: root.stops[0].color }
        GradientStop { position: root.stops[1].position; color: root.stops[1].color }
        GradientStop { position: root.stops[2].position; color: root.stops[2].color }
        GradientStop { position: root.stops[3].position; color: root.stops[3].color }
    }
}
