import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The serif plum title of a gallery section.
LUMAEText {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    color: LUMAEPalette.plum
    font: LUMAEType.cardTitle
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
