import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The label above a clinic form field: footnote, semibold, plum.
LUMAEText {
    Layout.fillWidth: true
    wrapMode: Text.WordWrap
    font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
    color: LUMAEPalette.plum
}
