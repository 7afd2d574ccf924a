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
//
// Rows may also stand inside one card, as its entries, below the column's cards: the card's head
// (its title and what shows when there are no rows) is given as `rowsCardHead`, inset by
// `rowsCardPadding`; the rows follow it `rowSpacing` apart, placed at `cardRowX`, `cardRowWidth`
// wide, and the card closes `rowsCardPadding` below the last one. Cards below the rows go in
// `trailing`.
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
    property alias rowsCardHead: cardHead.data
    property real rowsCardPadding: LUMAESpacing.large
    property real rowsCardRadius: LUMAERadius.large
    property real rowSpacing: LUMAESpacing.mediumLarge
    property alias trailing: trailingColumn.data

    // The item pushed on the navigation stack: the frame, or the screen that holds it.
    property Item page: frame
    // The pushed page takes the keyboard as it comes: a screen reader says which page it is. A
    // screen that holds the frame is that page, named the same (the frame is then no node).
    Accessible.role: Accessible.Pane
    Accessible.name: frame.title
    Accessible.ignored: frame.page !== frame
    readonly property bool canGoBack: page.StackView.view !== null && page.StackView.index > 0
    // Goes back, as Escape does.
    function goBack() {
        const stack = frame.page.StackView.view as LUMAENavigationStack
        if (stack)
            stack.back()
    }

    // Scrolls the column so that one of its items shows at the top, just below the bar.
    function bringIntoView(item) {
        const top = item.mapToItem(column, 0, 0).y + column.y - frame.topInset
        reveal.to = Math.max(scroll.originY, Math.min(top, scroll.originY + scroll.contentHeight - scroll.height))
        reveal.restart()
    }
    readonly property real columnWidth: Math.min(width, 680) - 2 * LUMAESpacing.xLarge
    readonly property real columnX: (scroll.width - columnWidth) / 2
    readonly property real cardRowWidth: columnWidth - 2 * rowsCardPadding
    readonly property real cardRowX: columnX + rowsCardPadding
    readonly property bool hasRowsCard: cardHead.children.length > 0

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
        onBackClicked: frame.goBack()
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
        spacing: frame.rowSpacing
        ScrollIndicator.vertical: ScrollIndicator { Accessible.name: qsTrId("a11y.scroll_page") }
        // A control the keyboard reaches shows whole, clear of the bottom inset.
        LUMAEFocusScroll.enabled: true
        LUMAEFocusScroll.bottomInset: frame.bottomInset
        // A page at its top stays there when the part above the rows grows or shrinks as its
        // content loads, as a plain scrolling column would. The list may have moved contentY
        // already when it tells of the new origin, so the page's place is judged by where it
        // stood before.
        property real keptOriginY: 0
        property real keptContentY: 0
        onContentYChanged: keptContentY = contentY
        onOriginYChanged: {
            const wasAtTop = Math.abs(keptContentY - keptOriginY) < 0.5
            keptOriginY = originY
            if (wasAtTop)
                contentY = originY
        }

        // The column's room above the rows (the column stands in it, so its children stay the
        // frame's own); below them the end of the rows' card, the trailing cards' room and the
        // bottom inset.
        header: Item {
            width: scroll.width
            height: frame.topInset + column.implicitHeight + rowsCard.headHeight + (scroll.count > 0 ? scroll.spacing : 0)
        }
        footer: Item {
            width: scroll.width
            height: trailingColumn.offset + trailingColumn.implicitHeight + frame.bottomInset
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
        // The rows' card below the column, its head at its top. It stands over the column, as
        // over the shadows of the cards above it, and below the rows (the list's items stand
        // at 1) and the trailing cards. It ends on a whole pixel, as the column places its cards.
        Item {
            id: rowsCard
            z: 0.5
            // Its room in the list's header: the gap above it and its head.
            readonly property real headHeight: frame.hasRowsCard
                                               ? LUMAESpacing.mediumLarge + frame.rowsCardPadding + cardHead.implicitHeight
                                               : 0
            parent: scroll.contentItem
            visible: frame.hasRowsCard
            x: frame.columnX
            y: column.y + column.implicitHeight + LUMAESpacing.mediumLarge
            width: frame.columnWidth
            height: Math.round((scroll.footerItem ? scroll.footerItem.y : 0) + frame.rowsCardPadding) - y

            LUMAECardSurface {
                anchors.fill: parent
                cornerRadius: frame.rowsCardRadius
                padding: frame.rowsCardPadding
            }
            ColumnLayout {
                id: cardHead
                x: frame.rowsCardPadding
                y: frame.rowsCardPadding
                width: parent.width - 2 * frame.rowsCardPadding
                spacing: frame.rowSpacing
            }
        }
        ColumnLayout {
            id: trailingColumn
            // From the end of the rows: below the rows' card and the page's gap.
            readonly property real offset: (frame.hasRowsCard ? frame.rowsCardPadding : 0)
                                           + (implicitHeight > 0 ? LUMAESpacing.mediumLarge : 0)
            parent: scroll.contentItem
            z: 0.75
            x: frame.columnX
            y: (scroll.footerItem ? scroll.footerItem.y : 0) + offset
            width: frame.columnWidth
            spacing: LUMAESpacing.mediumLarge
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
