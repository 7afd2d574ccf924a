import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design
import Vessora.ClinicCustomer

// The frame of the staff operations screens (customer pipeline, orders, care plans, reminders):
// the blush page, the inline navigation bar (with the way back when pushed), and a scrolling
// column that opens with the header (brand row with the eyebrow badge, title, subtitle) and
// holds the screen's own elements 14 apart. The column is inset by 20 at the sides, 8 at the
// top and 76 at the bottom, and never wider than 680 including its insets, centred.
Item {
    id: frame
    property string title
    // The scroll view's objectName, the screen's identifier.
    property string identifier
    property string badge
    property string heading
    property string subtitle
    property alias flickable: scroll
    default property alias content: column.data

    readonly property bool canGoBack: StackView.view !== null && StackView.index > 0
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
        contentHeight: column.implicitHeight + LUMAESpacing.small + 76
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (scroll.width - frame.columnWidth) / 2
            y: LUMAESpacing.small
            width: frame.columnWidth
            spacing: LUMAESpacing.mediumLarge

            ClinicHeroHeader {
                badge: frame.badge
                title: frame.heading
                subtitle: frame.subtitle
            }
        }
    }
}
