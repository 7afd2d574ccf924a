import QtQuick
import QtQuick.Layouts
import Vessora.Design

// One day of the month grid: a 42-point disc filled and ringed by the day's flags (period,
// fertile, predicted, today, selected), the day number and a note dot. The rules live in
// LUMAEDayCellStyle. With a selection namespace (and motion allowed) the plum selection ring
// is drawn by the namespace's LUMAEMatchedRing, which slides between cells.
Item {
    id: root
    property string dayText
    property bool inDisplayedMonth: true
    property bool isPeriod: false
    property bool isFertile: false
    property bool isPredicted: false
    property bool isToday: false
    property bool isSelected: false
    property bool hasNote: false
    property LUMAEMatchedNamespace selectionNamespace: null
    signal action()

    readonly property string accessibilityValue: style.accessibilityValue
    readonly property bool handsRingToNamespace: selectionNamespace !== null && !Appearance.reduceMotion

    Layout.fillWidth: true
    implicitWidth: 44
    implicitHeight: 44
    activeFocusOnTab: inDisplayedMonth

    Accessible.role: Accessible.Button
    Accessible.name: dayText
    Accessible.selected: isSelected
    // What the disc shows, said after the day: today, period, fertile, predicted, selected.
    Accessible.description: spokenFlags()
    function spokenFlags(): string {
        let words = ""
        const add = (shown, word) => { if (shown) words += (words.length > 0 ? ", " : "") + word }
        add(isToday, qsTrId("a11y.today"))
        add(isPeriod, qsTrId("calendar.legend.short_period"))
        add(isFertile && !isPeriod, qsTrId("calendar.legend.short_fertile"))
        add(isPredicted && !isPeriod, qsTrId("calendar.legend.short_predicted"))
        add(isSelected, qsTrId("a11y.selected"))
        return words
    }
    Accessible.onPressAction: press.clicked(null)

    LUMAEDayCellStyle {
        id: style
        inDisplayedMonth: root.inDisplayedMonth
        isPeriod: root.isPeriod
        isFertile: root.isFertile
        isPredicted: root.isPredicted
        isToday: root.isToday
        isSelected: root.isSelected
        hasNote: root.hasNote
    }

    // With a namespace, the selected cell is the source of the shared sliding ring.
    function syncSelectionSource() {
        if (!selectionNamespace)
            return
        if (handsRingToNamespace && style.selectionRing)
            selectionNamespace.source = disc
        else if (selectionNamespace.source === disc)
            selectionNamespace.source = null
    }
    onHandsRingToNamespaceChanged: syncSelectionSource()
    Connections {
        target: style
        function onChanged() { root.syncSelectionSource() }
    }
    Component.onCompleted: syncSelectionSource()
    Component.onDestruction: if (selectionNamespace && selectionNamespace.source === disc) selectionNamespace.source = null

    Item {
        id: disc
        objectName: "dayCellDisc"
        anchors.centerIn: parent
        width: 42
        height: 42

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: LUMAEPalette.alpha(LUMAEPalette[style.fillRole], style.fillOpacity)
        }
        LUMAEShape {
            visible: style.predictedRing
            anchors.fill: parent
            shape: LUMAEShape.Circle
            strokeColor: LUMAEPalette.alpha(LUMAEPalette.brandPlum, 0.85)
            strokeWidth: 1.25
            dashPattern: [3.5, 3]
        }
        LUMAEShape {
            visible: style.innerTodayRing
            anchors.fill: parent
            anchors.margins: 1.5
            shape: LUMAEShape.Circle
            strokeColor: LUMAEPalette.onAccent
            strokeWidth: 1.5
        }
        LUMAEShape {
            visible: style.todayRing
            anchors.fill: parent
            shape: LUMAEShape.Circle
            strokeGradientColors: [LUMAEPalette.copperGradientStart, LUMAEPalette.copperGradientEnd]
            strokeWidth: 2.4
            scale: style.todayRingScale(Appearance.reduceMotion)
            Behavior on scale {
                NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
            }
        }
        LUMAEShape {
            visible: style.selectionRing && !root.handsRingToNamespace
            anchors.fill: parent
            shape: LUMAEShape.Circle
            strokeColor: LUMAEPalette.brandPlum
            strokeWidth: 1.8
        }
    }
    LUMAEText {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: style.textOffsetY
        text: root.dayText
        color: style.textRole === "white" ? LUMAEPalette.onAccent : LUMAEPalette.alpha(LUMAEPalette[style.textRole], style.textOpacity)
        // A fixed size: the number sits inside the 42 px day circle.
        font: LUMAEType.fixedSerif(16, style.textMedium ? Font.Medium : Font.Normal)
    }
    Rectangle {
        visible: root.hasNote
        width: 5.5
        height: 5.5
        radius: width / 2
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 12
        color: style.noteDotRole ? LUMAEPalette[style.noteDotRole] : "transparent"
    }
    LUMAECardPressStyle {
        id: press
        pressedScale: 0.96
        onClicked: root.action()
    }
    LUMAEFocusRing {
        cornerRadius: Math.min(root.width, root.height) / 2
        pressKeys: true
        onActivated: press.clicked(null)
    }
}
