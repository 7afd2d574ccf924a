import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.ClinicCustomer

// The frame of the staff screens' sheets: a page over the screen with the blush background, an
// inline navigation bar whose leading Cancel asks the sheet to close (`cancelClicked`), and a
// scrolling column padded by 20, full width. Taps do not reach the screen beneath.
Item {
    id: sheet
    property string title
    property string identifier
    property string cancelIdentifier
    property alias flickable: scroll
    default property alias content: column.data
    signal cancelClicked()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
    Rectangle {
        anchors.fill: parent
        color: LUMAEPalette.background
    }
    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: false
    }
    ClinicNavigationBar {
        id: bar
        width: parent.width
        z: 1
        title: sheet.title
        leadingText: qsTrId("common.cancel")
        leadingIdentifier: sheet.cancelIdentifier
        onLeadingClicked: sheet.cancelClicked()
    }
    Flickable {
        id: scroll
        objectName: sheet.identifier
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * LUMAESpacing.xLarge
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}
        ColumnLayout {
            id: column
            x: LUMAESpacing.xLarge
            y: LUMAESpacing.xLarge
            width: scroll.width - 2 * LUMAESpacing.xLarge
            spacing: LUMAESpacing.mediumLarge
        }
    }
}
