import QtQuick
import Vessora.Design

// The decorative lily of the clinic sheets: faint, in the top-trailing corner, partly off the
// edge, drifting slowly (still under reduce motion). Takes no taps and is not read out.
Item {
    id: backdrop
    clip: true
    Accessible.ignored: true

    LUMAESvgImage {
        id: lily
        name: "LUMAELilyToday"
        fillMode: LUMAESvgImage.Fit
        color: "transparent"
        width: 220
        height: 220
        x: backdrop.width - width + 34
        y: -14
        opacity: 0.24
    }
    LUMAEAmbientDrift {
        target: lily
        amplitude: 3
    }
}
