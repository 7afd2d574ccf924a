import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The hairline between two rows of an onboarding section.
Rectangle {
    Layout.fillWidth: true
    Layout.leftMargin: LUMAESpacing.large
    implicitHeight: 1
    color: LUMAEPalette.divider
}
