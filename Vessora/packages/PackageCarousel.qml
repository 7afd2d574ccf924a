import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Packages

// The other packages of the package screen as a paging row: a title with the position capsule
// (counter, swipe hint), equal-height cards that come to rest one by one, a trailing fade while
// more cards follow, and page dots that scroll to their card. The position is the screen's
// activeCarouselPackageID, written by scrolling, by the dots and by a card taking the keyboard focus.
ColumnLayout {
    id: carousel
    required property ServicePackagesController controller
    required property real cardWidth
    property LUMAEMatchedNamespace matchedNamespace: null
    signal open(string packageId)

    spacing: LUMAESpacing.xSmall

    readonly property real maxOffset: Math.max(0, row.contentWidth - row.width)

    function scrollToActive(animated) {
        const target = Math.min(controller.carouselOffset(cardWidth), maxOffset)
        if (animated) {
            scrollAnimation.to = target
            scrollAnimation.restart()
        } else {
            scrollAnimation.stop()
            row.contentX = target
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: LUMAESpacing.xLarge
        Layout.rightMargin: LUMAESpacing.xLarge
        spacing: LUMAESpacing.small
        LUMAEText {
            Layout.fillWidth: true
            Layout.minimumWidth: LUMAESpacing.small
            text: qsTrId("packages.carousel.title")
            elide: Text.ElideRight
            font: LUMAEType.cardTitle
            color: LUMAEPalette.plum
        }
        // Position capsule: "2/3", and while more cards follow "· Swipe →".
        Rectangle {
            objectName: "servicePackagesSwipeHint"
            implicitWidth: capsuleRow.implicitWidth + 2 * LUMAESpacing.smallMedium
            implicitHeight: Math.max(24, capsuleRow.implicitHeight)
            radius: height / 2
            color: LUMAEPalette.cardWash
            border.width: 0.8
            border.color: LUMAEPalette.dividerStrong
            Behavior on implicitWidth {
                NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: counter.text + (carousel.controller.carouselMoreToRight ? " · " + hint.text : "")
            Row {
                id: capsuleRow
                anchors.centerIn: parent
                spacing: LUMAESpacing.xxSmall
                LUMAENumericText {
                    id: counter
                    objectName: "servicePackagesCarouselCounter"
                    anchors.verticalCenter: parent.verticalCenter
                    // The carousel animation.
                    duration: LUMAEMotion.springDuration(0.28, 0.84, LUMAEMotion.reduceMotion)
                    easing: LUMAEMotion.springEasing(0.28, 0.84, LUMAEMotion.reduceMotion)
                    text: carousel.controller.carouselCounter
                    font: LUMAEType.eyebrow
                    color: LUMAEPalette.plumSecondary
                }
                LUMAEText {
                    visible: carousel.controller.carouselMoreToRight
                    anchors.verticalCenter: parent.verticalCenter
                    text: "·"
                    font: LUMAEType.eyebrow
                    color: LUMAEPalette.plumSecondary
                }
                LUMAEText {
                    id: hint
                    objectName: "servicePackagesSwipeHintText"
                    visible: carousel.controller.carouselMoreToRight
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("packages.carousel.swipe_hint")
                    font: LUMAEType.eyebrow
                    color: LUMAEPalette.plumSecondary
                }
                LUMAESymbol {
                    visible: carousel.controller.carouselMoreToRight
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.right"
                    pointSize: 10
                    color: LUMAEPalette.plumSecondary
                }
            }
        }
    }

    Flickable {
        id: row
        objectName: "servicePackagesCarousel"
        LUMAEWheelScroll.horizontal: true
        // A notch of the sideways wheel moves one card, as the dots do.
        LUMAEWheelScroll.paged: true
        LUMAEWheelScroll.onStepped: step => carousel.controller.stepCarousel(step)
        Layout.fillWidth: true
        implicitHeight: cards.implicitHeight + LUMAESpacing.xxSmall + 18
        contentWidth: cards.implicitWidth + 2 * LUMAESpacing.xLarge
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        LUMAEFocusScroll.enabled: true

        // The card at the leading edge becomes the active one as the row moves.
        onContentXChanged: if (moving || dragging) carousel.controller.carouselScrolled(contentX, carousel.cardWidth, carousel.maxOffset)
        onMovementEnded: {
            carousel.controller.carouselScrolled(contentX, carousel.cardWidth, carousel.maxOffset)
            carousel.scrollToActive(true)
        }
        onWidthChanged: carousel.scrollToActive(false)

        // The row's move to a card: its spring, a short ease-out under reduce motion.
        NumberAnimation {
            id: scrollAnimation
            objectName: "servicePackagesCarouselScroll"
            target: row
            property: "contentX"
            duration: LUMAEMotion.springDuration(0.32, 0.86, LUMAEMotion.reduceMotion)
            easing: LUMAEMotion.springEasing(0.32, 0.86, LUMAEMotion.reduceMotion)
        }

        RowLayout {
            id: cards
            x: LUMAESpacing.xLarge
            y: LUMAESpacing.xxSmall
            height: implicitHeight
            spacing: LUMAESpacing.medium
            Repeater {
                id: repeater
                model: carousel.controller.others
                delegate: ServicePackageCard {
                    id: card
                    required property int index
                    Layout.fillWidth: false
                    Layout.preferredWidth: carousel.cardWidth
                    Layout.alignment: Qt.AlignTop
                    equalHeight: true
                    matchedNamespace: carousel.matchedNamespace
                    isMatchedSource: carousel.controller.activePackageID !== packageId
                    onOpen: packageID => carousel.open(packageID)
                    // A card reached by Tab becomes the active one, so the counter and dots follow.
                    onCardFocusedChanged: if (cardFocused) carousel.controller.activeCarouselPackageID = packageId
                    LUMAEAppear { target: card; index: 3 + card.index }
                }
            }
        }

        // A fade at the trailing edge while more cards follow.
        Rectangle {
            visible: carousel.controller.carouselMoreToRight
            x: row.contentX + row.width - width
            width: 24
            height: row.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: LUMAEPalette.edgeFade }
            }
        }
    }

    Row {
        id: dots
        objectName: "servicePackagesCarouselDots"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: -10
        spacing: LUMAESpacing.xxSmall
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTrId("packages.a11y.carousel_pages")
        Repeater {
            model: carousel.controller.others
            delegate: LUMAEButton {
                id: dot
                required property int index
                required property string packageId
                readonly property bool active: index === carousel.controller.carouselIndex
                objectName: "servicePackagesCarouselDot-" + index
                width: Math.max(24, pill.width)
                height: 28
                Accessible.role: Accessible.PageTab
                Accessible.name: carousel.controller.dotLabel(index)
                Accessible.selected: active
                onClicked: carousel.controller.activeCarouselPackageID = dot.packageId
                Rectangle {
                    id: pill
                    anchors.centerIn: parent
                    width: dot.active ? 22 : 7
                    height: 7
                    radius: height / 2
                    color: dot.active ? LUMAEPalette.plumFixed : LUMAEPalette.outlineSoft
                    Behavior on width {
                        NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
                    }
                }
                LUMAESelectionHaptic { trigger: dot.active }
            }
        }
    }

    // A dot tap or the screen's reset moves the row; the row's own scrolling does not.
    Connections {
        target: carousel.controller
        function onCarouselChanged() {
            if (!row.moving && !row.dragging)
                carousel.scrollToActive(true)
        }
    }
    onCardWidthChanged: scrollToActive(false)
    Component.onCompleted: scrollToActive(false)
}
