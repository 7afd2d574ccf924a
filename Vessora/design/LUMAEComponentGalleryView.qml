import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vessora.Design

// The design system's showcase: one scrolling page with every shared component on sample data,
// in the current language and colour scheme. The selectable samples are live; every other
// action does nothing and nothing is saved.
Item {
    id: root
    readonly property string title: qsTrId("gallery.nav_title")
    // Shows the screen's own inline title bar (a surrounding navigation may hide it).
    property bool showsNavigationBar: true
    property alias contentY: scroll.contentY
    signal backRequested()
    // The pushed page takes the keyboard as it comes: a screen reader says which page it is.
    Accessible.role: Accessible.Pane
    Accessible.name: root.title

    LUMAEComponentGalleryModel { id: gallery }

    // Tag and flow labels fall back to the raw name when the table has no text.
    function tag(raw) {
        const key = "tag." + raw
        const text = qsTrId(key)
        return text === key || text === "" ? raw : text
    }
    function flow(raw) {
        const key = "flow." + raw
        const text = qsTrId(key)
        return text === key || text === "" ? raw : text
    }

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: false
    }

    Item {
        id: navBar
        visible: root.showsNavigationBar
        width: parent.width
        height: visible ? 44 : 0
        LUMAEIconButton {
            objectName: "galleryBack"
            anchors.left: parent.left
            anchors.leftMargin: LUMAESpacing.large
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.left"
            Accessible.name: qsTrId("report.a11y.back")
            onClicked: root.backRequested()
        }
        LUMAEText {
            objectName: "galleryTitle"
            anchors.centerIn: parent
            width: parent.width - 96
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.title
            color: LUMAEPalette.ink
            font: LUMAEType.headline
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Flickable {
        id: scroll
        objectName: "componentGalleryScreen"
        anchors.top: navBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.implicitHeight + 8 + 124
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator { active: true; Accessible.name: qsTrId("a11y.scroll_page") }

        ColumnLayout {
            id: content
            width: Math.min(680, scroll.width - 40)
            x: (scroll.width - width) / 2
            y: 8
            spacing: LUMAESpacing.xLarge

            // Header.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.xSmall
                RowLayout {
                    spacing: LUMAESpacing.small
                    LUMAEArtwork {
                        name: "LUMAEWordmark"
                        color: LUMAEPalette.plum
                        fillMode: LUMAESvgImage.Fit
                        implicitHeight: 22
                        implicitWidth: 22 * 4.6
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "LUMÁE"
                    }
                    LUMAEExampleBadge { text: qsTrId("gallery.badge") }
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId("gallery.title")
                    wrapMode: Text.Wrap
                    color: LUMAEPalette.plum
                    font: LUMAEType.serif(LUMAEType.title)
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: qsTrId("gallery.subtitle")
                    wrapMode: Text.Wrap
                    color: LUMAEPalette.ink
                    font: LUMAEType.subheadline
                }
            }

            // Pills and tags.
            LUMAECardSurface {
                cornerRadius: 24
                padding: LUMAESpacing.large
                spacing: LUMAESpacing.medium
                LUMAEGallerySectionTitle { text: qsTrId("gallery.section.pills") }
                RowLayout {
                    Layout.fillWidth: true
                    LUMAEChipFlowLayout {
                        Layout.fillWidth: true
                        horizontalSpacing: 8
                        verticalSpacing: 8
                        LUMAEPlumTag { title: qsTrId("log.tag.period") }
                        LUMAEPlumTag { title: qsTrId("log.tag.feel") }
                        LUMAEPlumTag { title: qsTrId("log.tag.body") }
                    }
                    Item { implicitWidth: 8 }
                    LUMAEDonePillButton {
                        objectName: "galleryDonePill"
                        title: qsTrId("common.done")
                    }
                }
                LUMAEPrimaryPillButton {
                    objectName: "galleryPrimaryPill"
                    title: qsTrId("today.log_today")
                    leadingIcon: "lumae-icon-plus"
                }
                LUMAEPrimaryPillButton {
                    title: qsTrId("log.save_checkin")
                }
            }

            // Round icon buttons.
            LUMAECardSurface {
                cornerRadius: 24
                padding: LUMAESpacing.large
                spacing: LUMAESpacing.medium
                LUMAEGallerySectionTitle { text: qsTrId("gallery.section.round_buttons") }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.small
                    Repeater {
                        model: gallery.checkInButtons
                        delegate: LUMAERoundIconButton {
                            required property string raw
                            required property string iconName
                            objectName: "galleryCheckIn-" + raw
                            title: root.tag(raw)
                            icon: iconName
                            isSelected: gallery.selectedCheckIn === raw
                            layout: LUMAERoundButtonLayout.CaptionBelow
                            circleSize: 62
                            onAction: gallery.selectCheckIn(raw)
                        }
                    }
                }
                LUMAEGalleryDivider {}
                RowLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.small
                    Repeater {
                        model: gallery.flowButtons
                        delegate: LUMAERoundIconButton {
                            required property string raw
                            required property string iconName
                            objectName: "galleryFlow-" + raw
                            title: root.flow(raw)
                            icon: iconName
                            isSelected: gallery.selectedFlow === raw
                            layout: LUMAERoundButtonLayout.LabelInside
                            circleSize: 70
                            onAction: gallery.selectFlow(raw)
                        }
                    }
                }
            }

            // Chips.
            LUMAECardSurface {
                cornerRadius: 24
                padding: LUMAESpacing.large
                spacing: LUMAESpacing.medium
                LUMAEGallerySectionTitle { text: qsTrId("gallery.section.chips") }
                LUMAEChipFlowLayout {
                    Layout.fillWidth: true
                    horizontalSpacing: 8
                    verticalSpacing: 8
                    Repeater {
                        model: gallery.feelingChips
                        delegate: LUMAEChipToggle {
                            required property string raw
                            required property string iconName
                            objectName: "galleryFeeling-" + raw
                            title: root.tag(raw)
                            icon: iconName
                            isSelected: gallery.selectedFeelings.indexOf(raw) >= 0
                            onAction: gallery.toggleFeeling(raw)
                        }
                    }
                    Repeater {
                        model: gallery.bodyChips
                        delegate: LUMAEChipToggle {
                            required property string raw
                            required property string iconName
                            objectName: "galleryBody-" + raw
                            title: root.tag(raw)
                            icon: iconName
                            isSelected: gallery.selectedBody.indexOf(raw) >= 0
                            onAction: gallery.toggleBody(raw)
                        }
                    }
                }
            }

            // Calendar pieces.
            LUMAECardSurface {
                cornerRadius: 24
                padding: LUMAESpacing.large
                spacing: LUMAESpacing.medium
                LUMAEGallerySectionTitle { text: qsTrId("gallery.section.calendar") }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.xSmall
                    Repeater {
                        model: gallery.weekTiles
                        delegate: LUMAEWeekDayTile {
                            required weekday
                            required property string day
                            required property bool periodDot
                            required property int index
                            objectName: "galleryWeekTile-" + index
                            dayNumber: day
                            isSelected: index === gallery.selectedWeekIdx
                            isDisabled: false
                            hasPeriodDot: periodDot
                            onAction: gallery.selectedWeekIdx = index
                        }
                    }
                }
                LUMAEGalleryDivider {}
                RowLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.xSmall
                    Repeater {
                        model: gallery.dayCells
                        delegate: LUMAECalendarDayCell {
                            required property string day
                            required isPeriod
                            required isFertile
                            required isPredicted
                            required isToday
                            required hasNote
                            dayText: day
                            inDisplayedMonth: true
                            isSelected: false
                        }
                    }
                }
            }

            // Stats panel (no card).
            LUMAEStatsPanel {
                cornerRadius: 24
                rows: [
                    { id: "1", indexLabel: "01.", title: qsTrId("calendar.stats.cycle_length"),
                      value: qsTrId("calendar.stats.days_value", 28).arg(28) },
                    { id: "2", indexLabel: "02.", title: qsTrId("calendar.stats.period_length"),
                      value: qsTrId("calendar.stats.days_value", 5).arg(5) },
                    { id: "3", indexLabel: "03.", title: qsTrId("calendar.stats.next_period"),
                      value: gallery.nextPeriodSample }
                ]
            }

            // Cycle ring.
            LUMAECardSurface {
                cornerRadius: 24
                padding: LUMAESpacing.large
                spacing: LUMAESpacing.medium
                LUMAEGallerySectionTitle { text: qsTrId("gallery.section.ring") }
                LUMAECycleRing {
                    Layout.alignment: Qt.AlignHCenter
                    size: 204
                    lineWidth: 8
                    progress: gallery.ringProgress
                    fertileFractions: gallery.ringFertileFractions
                    LUMAEText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("today.day_number").arg(gallery.ringDay)
                        color: LUMAEPalette.plum
                        font: LUMAEType.fixedSerif(38)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 24
                    }
                    LUMAEText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("today.of_your_cycle")
                        wrapMode: Text.Wrap
                        color: LUMAEPalette.plum
                        font: LUMAEType.italic(LUMAEType.compactTitle)
                    }
                }
            }

            // Tab bar preview.
            LUMAECardSurface {
                cornerRadius: 24
                padding: LUMAESpacing.large
                spacing: LUMAESpacing.medium
                LUMAEGallerySectionTitle { text: qsTrId("gallery.section.tabbar") }
                LUMAETabBarPreview {
                    id: preview
                    items: [
                        { id: 0, title: qsTrId("tab.today"), icon: "lumae-tab-today", unselectedSymbol: null, selectedSymbol: "house.fill" },
                        { id: 1, title: qsTrId("tab.calendar"), icon: "lumae-tab-calendar", unselectedSymbol: null, selectedSymbol: "calendar" },
                        { id: 2, title: qsTrId("tab.history"), icon: "lumae-tab-history", unselectedSymbol: null, selectedSymbol: "chart.bar.fill" },
                        { id: 3, title: qsTrId("tab.settings"), icon: "lumae-tab-settings", unselectedSymbol: null, selectedSymbol: "gearshape.fill" }
                    ]
                    onSelectedIDChanged: gallery.selectedPreviewTab = selectedID
                }
                Binding { target: preview; property: "selectedID"; value: gallery.selectedPreviewTab }
            }

            // Editorial cards.
            LUMAECardSurface {
                cornerRadius: 24
                padding: LUMAESpacing.large
                spacing: LUMAESpacing.medium
                LUMAEGallerySectionTitle { text: qsTrId("gallery.section.editorial") }
                LUMAEPackageVisualCard {
                    artwork: "LUMAEPkgCycleHormone"
                    category: qsTrId("packages.category.balance")
                    title: qsTrId("packages.item.hormone.title")
                    summary: qsTrId("packages.item.hormone.summary")
                    duration: qsTrId("packages.item.hormone.duration")
                    price: qsTrId("packages.item.hormone.price")
                    equalHeight: false
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.smallMedium
                    LUMAEStatTile {
                        Layout.preferredWidth: 1
                        value: "3"
                        label: qsTrId("staff.metric.active_appts")
                        symbol: "calendar"
                        emphasized: true
                    }
                    LUMAEStatTile {
                        Layout.preferredWidth: 1
                        value: "1"
                        label: qsTrId("staff.metric.unread_chat")
                        symbol: "message.badge.filled.fill"
                        emphasized: false
                    }
                }
            }
        }
    }
}
