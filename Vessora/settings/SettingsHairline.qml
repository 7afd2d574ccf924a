import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The thin divider between the rows of a settings card.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: LUMAEPalette.hairline
}
