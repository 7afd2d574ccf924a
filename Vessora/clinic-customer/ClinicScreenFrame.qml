import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// The frame of the customer clinic screens: the blush page, the inline navigation bar (with
// the way back when pushed onto a stack), and a scrolling column that opens with the hero
// header and holds the screen's cards below it. The column is inset by 20 at the sides, 14 at
// the top and 124 at the bottom, and never wider than 680 including its insets, centred.
//
// A screen is this frame with its cards as children:
//     ClinicScreenFrame { title: …; identifier: "clinicBookingScreen"; badge: …; heading: …; … }
Item {
    id: frame
    property string title
    // The scroll view's objectName, the screen's identifier.
    property string identifier
    property string badge
    property string heading
    property string subtitle
    // The header's staggered entrance index; none when negative.
    property int headerAppearIndex: -1
    property alias flickable: scroll
    property alias contentY: scroll.contentY
    default property alias content: column.data

    readonly property bool canGoBack: StackView.view !== null && StackView.index > 0

    // Scrolls the column so that one of its items shows at the top, just below the bar.
    function bringIntoView(item) {
        const top = item.mapToItem(column, 0, 0).y
        reveal.to = Math.max(0, Math.min(top, scroll.contentHeight - scroll.height))
        reveal.restart()
    }
    readonly property real columnWidth: Math.min(width, 680) - 2 * LUMAESpacing.xLarge

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: false
    }
    ClinicNavigationBar {
        id: bar
        width: parent.width
        z: 1
        title: frame.title
        showsBack: frame.canGoBack
        onBackClicked: frame.StackView.view.pop()
    }
    Flickable {
        id: scroll
        objectName: frame.identifier
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + LUMAESpacing.mediumLarge + 124
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (scroll.width - frame.columnWidth) / 2
            y: LUMAESpacing.mediumLarge
            width: frame.columnWidth
            spacing: LUMAESpacing.mediumLarge

            ClinicHeroHeader {
                id: header
                badge: frame.badge
                title: frame.heading
                subtitle: frame.subtitle
            }
        }
    }
    NumberAnimation {
        id: reveal
        target: scroll
        property: "contentY"
        duration: LUMAEMotion.valueDuration
        easing: LUMAEMotion.easeOut
    }
    LUMAEAppear {
        target: frame.headerAppearIndex >= 0 ? header : null
        index: Math.max(0, frame.headerAppearIndex)
    }
}
