import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design
import Vessora.Packages

// One package in full over the package screen: the artwork with its badges, the title card
// (category, title, summary, duration and price), whom it suits, the highlights and the
// example note. Done runs `dismiss` and nothing else.
// It opens by fading in while the artwork and the title fly from the package's card into their
// places, and closes (close(), then `closed`) by flying them back and fading out; under reduce
// motion both only fade, briefly.
Item {
    id: overlay
    objectName: "servicePackageDetail"

    required property ServicePackageDetail detail
    property LUMAEMatchedNamespace matchedNamespace: null
    // Whether the screen still shows the package; when it lets go, the overlay leaves.
    property bool shown: true
    signal dismiss()
    signal closed()
    onShownChanged: if (!shown) close()

    // 0 with the artwork and the title over the card, 1 in their own places.
    property real flight: 1
    property bool closing: false

    function fly() {
        const move = !LUMAEMotion.reduceMotion && matchedNamespace !== null
        const art = move && artworkFlight.capture()
        const title = move && titleFlight.capture()
        return art || title
    }
    function close() {
        if (closing)
            return
        openTransition.stop()
        flight = 1
        const moves = fly()
        closing = true
        flightBack.to = moves ? 0 : 1
        closeTransition.restart()
    }

    // Opens once the page is laid out, so that the flight knows where the artwork lands.
    property bool opened: false
    function open() {
        if (opened || closing)
            return
        opened = true
        flight = fly() ? 0 : 1
        openTransition.start()
    }
    opacity: 0
    // The detail takes the keyboard as it opens (Tab goes on to Done); Escape closes it.
    focus: true
    Keys.onEscapePressed: overlay.dismiss()
    Component.onCompleted: {
        overlay.forceActiveFocus()
        if (hero.width > 0)
            openSoon.start()
    }
    Timer {
        id: openSoon
        interval: 0
        onTriggered: overlay.open()
    }
    ParallelAnimation {
        id: openTransition
        objectName: "packageDetailOpenTransition"
        NumberAnimation {
            target: overlay; property: "opacity"; to: 1
            duration: LUMAEMotion.springDuration(0.36, 0.86, LUMAEMotion.reduceMotion)
            easing: LUMAEMotion.easeOut
        }
        NumberAnimation {
            target: overlay; property: "flight"; to: 1
            duration: LUMAEMotion.springDuration(0.36, 0.86, LUMAEMotion.reduceMotion)
            easing: LUMAEMotion.springEasing(0.36, 0.86, LUMAEMotion.reduceMotion)
        }
    }
    SequentialAnimation {
        id: closeTransition
        objectName: "packageDetailCloseTransition"
        ParallelAnimation {
            NumberAnimation {
                target: overlay; property: "opacity"; to: 0
                duration: LUMAEMotion.springDuration(0.36, 0.86, LUMAEMotion.reduceMotion)
                easing: LUMAEMotion.easeOut
            }
            NumberAnimation {
                id: flightBack
                target: overlay; property: "flight"
                duration: LUMAEMotion.springDuration(0.36, 0.86, LUMAEMotion.reduceMotion)
                easing: LUMAEMotion.springEasing(0.36, 0.86, LUMAEMotion.reduceMotion)
            }
        }
        ScriptAction { script: overlay.closed() }
    }

    component BodyText: LUMAEText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font: LUMAEType.detail
        color: LUMAEPalette.ink
    }

    Rectangle {
        anchors.fill: parent
        color: LUMAEPalette.background
    }
    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: true
    }

    RowLayout {
        id: header
        x: LUMAESpacing.xLarge
        width: parent.width - 2 * LUMAESpacing.xLarge
        y: LUMAESpacing.medium
        LUMAEText {
            Layout.fillWidth: true
            text: qsTrId("packages.detail.nav_title")
            elide: Text.ElideRight
            font: LUMAEType.headline
            color: LUMAEPalette.plum
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        LUMAEDonePillButton {
            objectName: "packageDetailDone"
            title: qsTrId("common.done")
            onAction: overlay.dismiss()
        }
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.topMargin: LUMAESpacing.smallMedium
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + LUMAESpacing.xxSmall + 124
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("a11y.scroll_page") }

        ColumnLayout {
            id: column
            x: LUMAESpacing.xLarge
            y: LUMAESpacing.xxSmall
            width: scroller.width - 2 * LUMAESpacing.xLarge
            spacing: LUMAESpacing.large

            // Hero: the artwork under a dark fade, with the badges at its foot.
            Item {
                id: hero
                objectName: "packageDetailHero"
                Layout.fillWidth: true
                implicitHeight: 220
                z: 1
                onWidthChanged: if (width > 0) openSoon.start()
                transform: LUMAEMatchedFlight {
                    id: artworkFlight
                    objectName: "packageDetailArtworkFlight"
                    matchedNamespace: overlay.matchedNamespace
                    matchedID: LUMAERules.matchedIdentifier("pkg-art-", overlay.detail.packageId, "detail")
                    target: hero
                    progress: overlay.flight
                }
                LUMAEDropShadow {
                    anchors.fill: parent
                    cornerRadius: LUMAERadius.xLarge
                    color: LUMAEPalette.accentTintStrong
                    radius: 18
                    offsetY: 8
                }
                LUMAEArtwork {
                    anchors.fill: parent
                    name: overlay.detail.artwork
                    cornerRadius: LUMAERadius.xLarge
                }
                LUMAEHeroShimmer {
                    anchors.fill: parent
                    visible: !LUMAEMotion.reduceMotion
                }
                LUMAEShape {
                    anchors.fill: parent
                    cornerRadius: LUMAERadius.xLarge
                    gradientColors: ["transparent", "transparent", LUMAEPalette.artworkFade]
                    gradientPositions: [0, 0.45, 1]
                    gradientFrom: Qt.point(0, 0)
                    gradientTo: Qt.point(0, 1)
                }
                LUMAEShape {
                    anchors.fill: parent
                    cornerRadius: LUMAERadius.xLarge
                    strokeColor: LUMAEPalette.copperOutline
                    strokeWidth: 1
                }
                Row {
                    objectName: "packageDetailBadges"
                    x: LUMAESpacing.mediumLarge
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: LUMAESpacing.mediumLarge
                    spacing: LUMAESpacing.small
                    KitAnchorBadge {
                        objectName: "packageDetailPopularBadge"
                        visible: overlay.detail.showsPopularBadge
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("packages.popular_badge")
                    }
                    Rectangle {
                        objectName: "packageDetailExampleBadge"
                        visible: overlay.detail.showsExampleBadge
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: exampleText.implicitWidth + 2 * LUMAESpacing.smallMedium
                        implicitHeight: Math.max(20, exampleText.implicitHeight + LUMAESpacing.xxSmall)
                        radius: height / 2
                        color: LUMAEPalette.artworkBadge
                        LUMAEText {
                            id: exampleText
                            anchors.centerIn: parent
                            text: qsTrId("packages.example_badge")
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            font: LUMAEType.eyebrow
                            color: LUMAEPalette.onAccent
                        }
                    }
                }
            }

            LUMAECardSurface {
                id: titleCard
                cornerRadius: LUMAERadius.xLarge
                padding: LUMAESpacing.large
                spacing: LUMAESpacing.smallMedium
                LUMAEText {
                    Layout.fillWidth: true
                    text: overlay.detail.category
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font: LUMAEType.eyebrow
                    color: LUMAEPalette.copper
                }
                LUMAEText {
                    id: titleText
                    objectName: "packageDetailTitle"
                    Layout.fillWidth: true
                    transform: LUMAEMatchedFlight {
                        id: titleFlight
                        objectName: "packageDetailTitleFlight"
                        matchedNamespace: overlay.matchedNamespace
                        matchedID: LUMAERules.matchedIdentifier("pkg-title-", overlay.detail.packageId, "detail")
                        target: titleText
                        progress: overlay.flight
                    }
                    text: overlay.detail.title
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    wrapMode: Text.Wrap
                    font: LUMAEType.fixedSerif(26)
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: overlay.detail.summary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    wrapMode: Text.Wrap
                    lineHeight: 1.2
                    font: LUMAEType.callout
                    color: LUMAEPalette.ink
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: LUMAEPalette.divider
                }
                RowLayout {
                    Layout.fillWidth: true
                    LUMAESymbol {
                        name: "clock"
                        pointSize: 14
                        color: LUMAEPalette.ink
                    }
                    LUMAENumericText {
                        Layout.fillWidth: true
                        text: overlay.detail.duration
                        wrapMode: Text.Wrap
                        font: LUMAEType.smallTitle
                        color: LUMAEPalette.ink
                    }
                    LUMAENumericText {
                        text: overlay.detail.price
                        font: LUMAEType.weighted(LUMAEType.callout, Font.DemiBold)
                        color: LUMAEPalette.plum
                    }
                }
                LUMAEAppear { target: titleCard; index: 1 }
            }

            KitAccordion {
                id: suitable
                title: qsTrId("packages.detail.suitable_for")
                identifier: "packageDetailSuitableAccordion"
                BodyText {
                    text: overlay.detail.audience
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                LUMAEAppear { target: suitable; index: 2 }
            }

            LUMAECardSurface {
                id: highlights
                cornerRadius: LUMAERadius.xLarge
                padding: LUMAESpacing.large
                spacing: LUMAESpacing.smallMedium
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId("packages.detail.highlights_title")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    font: LUMAEType.serif(LUMAEType.title3)
                    color: LUMAEPalette.plum
                }
                Repeater {
                    model: overlay.detail.highlights
                    delegate: RowLayout {
                        required property string identifier
                        required property string text
                        objectName: identifier
                        Layout.fillWidth: true
                        spacing: LUMAESpacing.smallMedium
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        LUMAESymbol {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 3
                            name: "checkmark.circle.fill"
                            pointSize: 13
                            color: LUMAEPalette.plumFixed
                        }
                        BodyText { text: parent.text }
                    }
                }
                LUMAEAppear { target: highlights; index: 3 }
            }

            LUMAEText {
                id: exampleNote
                Layout.fillWidth: true
                Layout.leftMargin: LUMAESpacing.xxSmall
                Layout.rightMargin: LUMAESpacing.xxSmall
                text: qsTrId("packages.example_banner_body")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                font: LUMAEType.detail
                color: LUMAEPalette.inkSecondary
                LUMAEAppear { target: exampleNote; index: 4 }
            }
        }
    }
}
