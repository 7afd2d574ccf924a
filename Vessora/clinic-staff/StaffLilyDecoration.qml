import QtQuick
import Vessora.Design

// The faint lily at the top-trailing corner of the staff tab pages: drifts slowly, takes no
// taps and is not read out.
Item {
    id: decoration
    clip: true
    enabled: false
    Accessible.ignored: true
    LUMAESvgImage {
        id: lily
        name: "LUMAELilyToday"
        fillMode: LUMAESvgImage.Fit
        color: "transparent"
        width: 230
        height: 230 * 500 / 400 // the artwork's 4:5 frame
        x: decoration.width - width + 36
        y: -10
        opacity: 0.22
    }
    LUMAEAmbientDrift {
        target: lily
        amplitude: 3
    }
}
