import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A mauve hairline between two rows of a gallery section.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: LUMAEPalette.divider
}
