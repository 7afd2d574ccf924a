import QtQuick
import Vessora.Design

// The inline navigation bar of the clinic screens and sheets: the title in the middle and, on
// the leading side, either the way back (a pushed screen) or a text button (a sheet's close).
Item {
    id: bar
    property string title
    property bool showsBack: false
    // The leading text button's title; none when empty.
    property string leadingText
    property string leadingIdentifier
    signal backClicked()
    signal leadingClicked()

    implicitHeight: 52

    LUMAEButton {
        id: backButton
        objectName: "clinicBackButton"
        visible: bar.showsBack
        x: LUMAESpacing.small
        anchors.verticalCenter: parent.verticalCenter
        height: 44
        width: implicitContentWidth + LUMAESpacing.large
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("common.back")
        onClicked: bar.backClicked()
        contentItem: Row {
            leftPadding: LUMAESpacing.xxSmall
            spacing: LUMAESpacing.xxxSmall
            LUMAESymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "lumae-icon-chevron-left"
                pointSize: 17
                color: LUMAEPalette.plum
            }
            LUMAEText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("common.back")
                font: LUMAEType.body
                color: LUMAEPalette.plum
                opacity: backButton.down ? 0.5 : 1
            }
        }
        background: Item {}
    }
    LUMAETextButton {
        id: leadingButton
        objectName: bar.leadingIdentifier
        visible: !bar.showsBack && bar.leadingText.length > 0
        x: LUMAESpacing.large
        anchors.verticalCenter: parent.verticalCenter
        height: 44
        width: implicitContentWidth + LUMAESpacing.small
        text: bar.leadingText
        onClicked: bar.leadingClicked()
    }
    LUMAEText {
        objectName: "clinicNavigationTitle"
        anchors.centerIn: parent
        readonly property real side: Math.max(backButton.visible ? backButton.width : 0,
                                              leadingButton.visible ? leadingButton.width : 0) + LUMAESpacing.large
        width: Math.min(implicitWidth, parent.width - 2 * side)
        elide: Text.ElideRight
        text: bar.title
        font: LUMAEType.headline
        color: LUMAEPalette.plum
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
