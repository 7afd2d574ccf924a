import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// The frame of the two clinic sheets: the blush page with paper grain and the lily in the
// top-trailing corner, an inline navigation bar whose leading close button asks the sheet to
// close (`closeClicked`), and a scrolling column inset by 20 (60 at the bottom), full width.
Item {
    id: frame
    property string title
    property string identifier
    property string closeIdentifier
    property alias spacing: column.spacing
    property alias flickable: scroll
    default property alias content: column.data
    signal closeClicked()

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: true
    }
    ClinicLilyBackdrop {
        anchors.top: parent.top
        anchors.right: parent.right
        width: Math.min(parent.width, 260)
        height: 260
    }
    ClinicNavigationBar {
        id: bar
        width: parent.width
        z: 1
        title: frame.title
        leadingText: qsTrId("common.close")
        leadingIdentifier: frame.closeIdentifier
        onLeadingClicked: frame.closeClicked()
    }
    Flickable {
        id: scroll
        objectName: frame.identifier
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * LUMAESpacing.xLarge + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: LUMAESpacing.xLarge
            y: LUMAESpacing.xLarge
            width: scroll.width - 2 * LUMAESpacing.xLarge
        }
    }
}
