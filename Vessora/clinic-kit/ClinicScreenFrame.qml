import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// The frame of the clinic screens, customer and staff: the blush page, the inline navigation
// bar (with the way back when pushed onto a stack), and a scrolling column that opens with the
// hero header and holds the screen's cards below it, 14 apart. The column is inset by 20 at the
// sides and by `topInset` and `bottomInset` above and below (14 and 124 for the customer
// screens; the staff screens sit closer, 8 and 76), and never wider than 680 including its side
// insets, centred.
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
    property real topInset: LUMAESpacing.mediumLarge
    property real bottomInset: 124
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
        contentHeight: column.implicitHeight + frame.topInset + frame.bottomInset
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (scroll.width - frame.columnWidth) / 2
            y: frame.topInset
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
