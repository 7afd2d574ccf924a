import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Packages

// The quiz's note that answers stay on this device, with a lock.
RowLayout {
    Layout.fillWidth: true
    spacing: LUMAESpacing.xSmall
    Accessible.role: Accessible.StaticText
    Accessible.name: hint.text
    LUMAESymbol {
        Layout.alignment: Qt.AlignTop
        name: "lock"
        pointSize: 13
        color: LUMAEPalette.inkSecondary
    }
    LUMAEText {
        id: hint
        Layout.fillWidth: true
        text: qsTrId("quiz.local_only_hint")
        wrapMode: Text.Wrap
        font: LUMAEType.detail
        color: LUMAEPalette.inkSecondary
    }
}
