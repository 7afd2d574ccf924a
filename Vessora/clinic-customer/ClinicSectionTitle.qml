import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The serif title of a clinic card: 20 pt serif, plum.
LUMAEText {
    Layout.fillWidth: true
    wrapMode: Text.WordWrap
    font: LUMAEType.sectionTitle
    lineHeightMode: Text.FixedHeight
    lineHeight: font.pixelSize * 1.2 + 4
    color: LUMAEPalette.plum
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
