import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// The frame of the clinic sheets, customer and staff: the blush page, an inline navigation bar
// whose leading button (Close unless `closeText` says otherwise) asks the sheet to close
// (`closeClicked`), and a scrolling column inset by 20 at the sides and the top and by
// `bottomInset` below, full width, its elements 14 apart unless `spacing` says otherwise.
// The customer sheets have paper grain and the lily in the top-trailing corner.
Item {
    id: frame
    property string title
    property string identifier
    property string closeText: qsTrId("common.close")
    property string closeIdentifier
    property bool paperGrain: true
    property bool showsLily: true
    property real bottomInset: LUMAESpacing.xLarge + 40
    property alias spacing: column.spacing
    property alias flickable: scroll
    default property alias content: column.data
    signal closeClicked()

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: frame.paperGrain
    }
    Loader {
        active: frame.showsLily
        anchors.top: parent.top
        anchors.right: parent.right
        width: Math.min(parent.width, 260)
        height: 260
        sourceComponent: ClinicLilyBackdrop {}
    }
    ClinicNavigationBar {
        id: bar
        width: parent.width
        z: 1
        title: frame.title
        leadingText: frame.closeText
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
        contentHeight: column.implicitHeight + LUMAESpacing.xLarge + frame.bottomInset
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator { Accessible.name: qsTrId("a11y.scroll_page") }
        // A control the keyboard reaches shows whole.
        LUMAEFocusScroll.enabled: true

        ColumnLayout {
            id: column
            x: LUMAESpacing.xLarge
            y: LUMAESpacing.xLarge
            width: scroll.width - 2 * LUMAESpacing.xLarge
            spacing: LUMAESpacing.mediumLarge
        }
    }
}
