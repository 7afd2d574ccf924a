import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design

// The frame of the staff shell's queue and hub pages: the root of the tab's own navigation
// stack (no title bar), the blush background with the lily, and a scrolling column with the
// page's sections 14 apart. `maximumWidth` caps the padded column (the queue home: 680).
// The page asks the navigator for a screen; the staff shell builds it and opens it on the tab's
// stack with `push`.
Item {
    id: page
    required property Navigator navigator
    property string identifier
    property real topPadding: LUMAESpacing.smallMedium
    property real maximumWidth: -1
    property alias flickable: scroll
    default property alias content: column.data

    function push(screen: Component) {
        stack.show(screen, null)
    }

    LUMAENavigationStack {
        id: stack
        anchors.fill: parent
        initialItem: root
    }

    Item {
        id: root
        LUMAEBlushBackground {
            anchors.fill: parent
            paperGrain: false
        }
        StaffLilyDecoration { anchors.fill: parent }
        Flickable {
            id: scroll
            objectName: page.identifier
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + page.topPadding + 124
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollIndicator.vertical: ScrollIndicator { Accessible.name: qsTrId("a11y.scroll_page") }
            // A control the keyboard reaches shows whole, above the tab bar.
            LUMAEFocusScroll.enabled: true
            LUMAEFocusScroll.bottomInset: 124
            ColumnLayout {
                id: column
                readonly property real outerWidth: page.maximumWidth > 0 ? Math.min(scroll.width, page.maximumWidth)
                                                                         : scroll.width
                x: (scroll.width - outerWidth) / 2 + LUMAESpacing.xLarge
                y: page.topPadding
                width: outerWidth - 2 * LUMAESpacing.xLarge
                spacing: LUMAESpacing.mediumLarge
            }
        }
    }
}
