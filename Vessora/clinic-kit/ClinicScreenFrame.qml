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
// A screen that lists stored records gives them as `rows` with a `row` card, which continue the
// column below the cards, 14 apart: the column scrolls as one list and only the rows near the
// screen are built, however many there are. A row card places itself at `columnX`, `columnWidth`
// wide.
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
    property alias rows: scroll.model
    property alias row: scroll.delegate

    readonly property bool canGoBack: StackView.view !== null && StackView.index > 0

    // Scrolls the column so that one of its items shows at the top, just below the bar.
    function bringIntoView(item) {
        const top = item.mapToItem(column, 0, 0).y + column.y - frame.topInset
        reveal.to = Math.max(scroll.originY, Math.min(top, scroll.originY + scroll.contentHeight - scroll.height))
        reveal.restart()
    }
    readonly property real columnWidth: Math.min(width, 680) - 2 * LUMAESpacing.xLarge
    readonly property real columnX: (scroll.width - columnWidth) / 2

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
    ListView {
        id: scroll
        objectName: frame.identifier
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        spacing: LUMAESpacing.mediumLarge
        ScrollIndicator.vertical: ScrollIndicator {}
        // A control the keyboard reaches shows whole, clear of the bottom inset.
        LUMAEFocusScroll.enabled: true
        LUMAEFocusScroll.bottomInset: frame.bottomInset
        // A page at its top stays there when the part above the rows grows or shrinks as its
        // content loads, as a plain scrolling column would.
        property real keptOriginY: 0
        onOriginYChanged: {
            if (contentY === keptOriginY)
                contentY = originY
            keptOriginY = originY
        }

        // The column's room above the rows (the column stands in it, so its children stay the
        // frame's own), and the bottom inset below them.
        header: Item {
            width: scroll.width
            height: frame.topInset + column.implicitHeight + (scroll.count > 0 ? scroll.spacing : 0)
        }
        footer: Item {
            width: scroll.width
            height: frame.bottomInset
        }

        // In the list's content, so it scrolls with the rows.
        ColumnLayout {
            id: column
            parent: scroll.contentItem
            x: frame.columnX
            y: (scroll.headerItem ? scroll.headerItem.y : 0) + frame.topInset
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
