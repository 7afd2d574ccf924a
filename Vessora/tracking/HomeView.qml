import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.Tracking

// The home shell: the four personal-tracking tabs under the floating dock, or the staff shell
// for a staff session, and the four sheets any tab can raise (daily log, period editor, clinic
// sign-in, role switcher). It owns the run's clinic facade (through its controller) and tells
// `screenNameReported` which tab the user is on. Screens of the layers above come in `screens`.
Item {
    id: root
    objectName: "homeView"

    required property AppStore store
    property HomeScreens screens: HomeScreens {}
    // The report coordinator's screen name: "Today", "Calendar", "History" or "Settings".
    signal screenNameReported(string name)

    readonly property HomeController controller: home
    readonly property ClinicServices clinic: home.clinic

    HomeController {
        id: home
        store: root.store
        onScreenNameReported: name => root.screenNameReported(name)
    }

    // --- Tab contents of this module. Tabs are built with nothing but what they bind here.
    Component {
        id: todayTab
        TodayView {
            store: root.store
            clinic: root.clinic
            screens: root.screens
        }
    }
    Component {
        id: calendarTab
        CalendarView { store: root.store }
    }
    Component {
        id: historyTab
        HistoryView { store: root.store }
    }
    Component {
        id: settingsPlaceholder
        HomePlaceholder { objectName: "settingsPlaceholder" }
    }
    Component {
        id: staffPlaceholder
        HomePlaceholder { objectName: "staffShellPlaceholder" }
    }
    // --- Sheet contents of this module: built with { store, date } when the sheet opens.
    Component {
        id: dailyLogSheetContent
        DailyLogView {}
    }
    Component {
        id: periodEditorSheetContent
        PeriodEditor {}
    }

    // --- Customer shell -------------------------------------------------------------------------
    Item {
        id: customerShell
        objectName: "customerShell"
        anchors.fill: parent
        visible: !home.showsStaffShell

        property Item current: null

        Item {
            id: tabContent
            objectName: "tabContent"
            anchors.fill: parent
        }

        LUMAETabBar {
            id: dock
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            extendsIntoSafeArea: true
            items: home.tabItems
            onSelectedIDChanged: home.tab = selectedID
        }
        Binding { target: dock; property: "selectedID"; value: home.tab }

        // Each tab change replaces the content: the new one fades in over the old one, which
        // fades out and goes.
        function tabComponent(tab) {
            switch (tab) {
            case 0: return todayTab
            case 1: return calendarTab
            case 2: return historyTab
            default: return root.screens.settings ? root.screens.settings : settingsPlaceholder
            }
        }
        function show(animated) {
            const old = current
            const component = tabComponent(home.tab)
            const properties = component === root.screens.settings ? { store: root.store } : {}
            const item = component.createObject(tabContent, properties)
            if (item) {
                item.anchors.fill = tabContent
                item.opacity = animated ? 0 : 1
            }
            current = item
            if (animated) {
                fadeIn.target = item
                fadeIn.restart()
            }
            if (old) {
                if (animated) {
                    fadeOut.stop()
                    if (fadeOut.target)
                        fadeOut.target.destroy()
                    fadeOut.target = old
                    fadeOut.restart()
                } else {
                    old.destroy()
                }
            }
        }
        function clear() {
            fadeOut.stop()
            if (fadeOut.target)
                fadeOut.target.destroy()
            fadeOut.target = null
            if (current)
                current.destroy()
            current = null
        }
        NumberAnimation {
            id: fadeIn
            property: "opacity"
            to: 1
            duration: TrackingMetrics.tabFadeDuration(LUMAEMotion.reduceMotion)
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            id: fadeOut
            property: "opacity"
            to: 0
            duration: TrackingMetrics.tabFadeDuration(LUMAEMotion.reduceMotion)
            easing.type: Easing.OutQuad
            onFinished: {
                if (target)
                    target.destroy()
                target = null
            }
        }
        Connections {
            target: home
            function onTabChanged() {
                if (!home.showsStaffShell)
                    customerShell.show(true)
            }
            function onShowsStaffShellChanged() {
                if (home.showsStaffShell)
                    customerShell.clear()
                else
                    customerShell.show(false)
            }
        }
        Component.onCompleted: {
            if (!home.showsStaffShell)
                show(false)
        }
    }

    // --- Staff shell ------------------------------------------------------------------------------
    Item {
        id: staffShell
        objectName: "staffShellHost"
        anchors.fill: parent
        visible: home.showsStaffShell
        property Item current: null

        function sync() {
            if (current) {
                current.destroy()
                current = null
            }
            if (!home.showsStaffShell)
                return
            if (root.screens.staffShell)
                place(root.screens.staffShell.createObject(staffShell, { store: root.store, clinic: root.clinic }))
            else
                place(staffPlaceholder.createObject(staffShell))
        }
        function place(item: Item) {
            if (item)
                item.anchors.fill = staffShell
            current = item
        }
        Connections {
            target: home
            function onShowsStaffShellChanged() { staffShell.sync() }
        }
        Component.onCompleted: sync()
    }

    // --- Sheets, in this order: log, period, sign-in, role switcher ---------------------------
    HomeSheet {
        objectName: "dailyLogSheet"
        shown: root.store.showLog
        content: dailyLogSheetContent
        contentProperties: ({ store: root.store, date: root.store.selectedDate })
        onDismissed: root.store.showLog = false
    }
    HomeSheet {
        objectName: "periodEditorSheet"
        shown: root.store.showPeriod
        content: periodEditorSheetContent
        contentProperties: ({ store: root.store, date: root.store.selectedDate })
        onDismissed: root.store.showPeriod = false
    }
    HomeSheet {
        objectName: "clinicSignInSheet"
        shown: !!root.clinic && root.clinic.showSignInSheet
        content: root.screens.signInSheet
        contentProperties: ({ store: root.store, clinic: root.clinic })
        onDismissed: root.clinic.showSignInSheet = false
    }
    HomeSheet {
        objectName: "roleSwitcherSheet"
        shown: !!root.clinic && root.clinic.showRoleSwitcher
        content: root.screens.roleSwitcherSheet
        contentProperties: ({ store: root.store, clinic: root.clinic })
        onDismissed: root.clinic.showRoleSwitcher = false
    }
}
