import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The week strip: 65 Monday-first weeks paged sideways (52 back, 12 ahead), seven day tiles
// each. A swipe writes the page to the controller, which refocuses; the controller's page
// changes (today button, accessibility steps) scroll the strip.
ListView {
    id: strip
    objectName: "todayWeekStripPager"
    required property TodayController controller
    readonly property int firstOffset: -52
    readonly property int language: controller.context ? controller.context.language : AppLanguage.Vi

    height: 68
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    // Strict except while the strip slides to a page the controller chose (pageTo), so the
    // slide does not drag the current week along with it.
    highlightRangeMode: sliding ? ListView.NoHighlightRange : ListView.StrictlyEnforceRange
    property bool sliding: false
    // The list's own move is off: a page change the controller asks for runs the week step's
    // spring (pageMotion below).
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // The weeks once the strip has a width: pages as wide as a strip without one would all fit
    // in no room, so the list would build every week's tiles only to drop them on the resize.
    model: width > 0 ? controller.weekPages : null

    // The page follows the controller; a swipe settles on its own page first and then hands it
    // to the controller (which refocuses).
    Component.onCompleted: {
        aheadBuffer = cacheBuffer
        cacheBuffer = buildAhead ? aheadBuffer : 0
        showControllerWeek()
    }
    onModelChanged: showControllerWeek()
    function showControllerWeek() {
        if (count === 0)
            return
        currentIndex = controller.weekOffset - firstOffset
        positionViewAtIndex(currentIndex, ListView.Beginning)
    }
    Connections {
        target: strip.controller
        function onWeekOffsetChanged() {
            strip.pageTo(strip.controller.weekOffset - strip.firstOffset)
            strip.keepFocusOnShownWeek()
        }
    }

    // A week change while one of the strip's days holds the keyboard focus (the today button
    // hands it to the strip before it pages) passes the focus on to the shown week's focused
    // day once the controller has refocused, so it does not slide away with the old page.
    property bool handingFocus: false
    function keepFocusOnShownWeek() { handingFocus = activeFocus }
    function endFocusHandOver() { handingFocus = false }
    onActiveFocusChanged: if (!activeFocus) handingFocus = false
    onMovementEnded: controller.weekOffset = currentIndex + firstOffset

    // The new page is current at once; the view slides to it with the week step's spring (a
    // short ease-out under reduce motion). A swipe that already settled there moves nothing.
    function pageTo(index) {
        if (index === currentIndex)
            return
        if (count === 0 || width <= 0 || moving) {
            pageMotion.stop()
            currentIndex = index
            return
        }
        const from = contentX
        sliding = true
        currentIndex = index
        positionViewAtIndex(index, ListView.Beginning)
        pageMotion.to = contentX
        contentX = from
        pageMotion.restart()
    }
    NumberAnimation {
        id: pageMotion
        objectName: "todayWeekStripMotion"
        target: strip
        property: "contentX"
        duration: LUMAEMotion.springDuration(0.32, 0.86, LUMAEMotion.reduceMotion)
        easing: LUMAEMotion.springEasing(0.32, 0.86, LUMAEMotion.reduceMotion)
        onRunningChanged: if (!running) strip.sliding = false
    }

    // The weeks beside the shown one are built ahead of a swipe only while this is true (the
    // Today screen sets it once the window has shown its first frame); until then the strip
    // builds only the week it shows.
    property bool buildAhead: false
    property int aheadBuffer: 0
    onBuildAheadChanged: cacheBuffer = buildAhead ? aheadBuffer : 0

    Accessible.role: Accessible.List
    Accessible.name: Localization.text("today.week.prev_a11y", strip.language) + " / "
                     + Localization.text("today.week.next_a11y", strip.language)
    Accessible.onDecreaseAction: controller.shiftWeek(-1)
    Accessible.onIncreaseAction: controller.shiftWeek(1)

    // The strip's two paging steps, each named by its own text. They take no room and draw
    // nothing, so they are left out of the tree the screen reader reads: it pages the strip
    // with the list's own decrease and increase actions above.
    component WeekStep: Item {
        id: weekStep
        required property int by
        required property string key
        width: 0
        height: 0
        Accessible.role: Accessible.Button
        Accessible.name: Localization.text(key, strip.language)
        Accessible.ignored: true
        Accessible.onPressAction: strip.controller.shiftWeek(weekStep.by)
    }
    WeekStep { objectName: "todayWeekPrevious"; by: -1; key: "today.week.prev_a11y" }
    WeekStep { objectName: "todayWeekNext"; by: 1; key: "today.week.next_a11y" }

    delegate: Item {
        id: page
        required property var days
        required property int offset
        width: strip.width
        height: strip.height

        // Until the strip builds the weeks beside the shown one, a page the list lays out on its
        // way to the shown week gets no tiles.
        Loader {
            anchors.fill: parent
            active: strip.buildAhead || page.offset === strip.controller.weekOffset
            sourceComponent: Item {
                Row {
                    id: row
                    x: LUMAESpacing.xLarge
                    width: page.width - 2 * LUMAESpacing.xLarge
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: LUMAESpacing.xSmall
                    // Seven fixed tiles whose values follow the page (not rebuilt when they change).
                    Repeater {
                        model: 7
                        delegate: LUMAEWeekDayTile {
                            required property int index
                            readonly property var day: page.days[index]
                            objectName: day.identifier
                            width: (row.width - 6 * row.spacing) / 7
                            weekday: day.weekday
                            dayNumber: day.dayNumber
                            isSelected: day.isSelected
                            isDisabled: day.isDisabled
                            hasPeriodDot: day.hasPeriodDot
                            // Only the shown week's days take the keyboard: the weeks built
                            // beside it are off screen.
                            activeFocusOnTab: !day.isDisabled && page.offset === strip.controller.weekOffset
                            // Nor are they read out.
                            Accessible.ignored: page.offset !== strip.controller.weekOffset
                            Accessible.name: day.spokenLabel
                            onAction: strip.controller.selectWeekDay(day.date)
                            readonly property bool takesFocus: strip.handingFocus && activeFocusOnTab && isSelected
                            // The hand-over ends after this change has been delivered: ended
                            // inside it, it would change what is being delivered.
                            onTakesFocusChanged: if (takesFocus) {
                                forceActiveFocus(Qt.TabFocusReason)
                                Qt.callLater(strip.endFocusHandOver)
                            }
                        }
                    }
                }
            }
        }
    }
}
