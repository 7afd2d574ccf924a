import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.Tracking
import Vessora.Reports
import Vessora.ClinicCustomer
import Vessora.App

// The home shell: the four personal-tracking tabs under the floating dock, or the staff shell
// for a staff session, the four sheets any tab can raise (daily log, period editor, clinic
// sign-in, role switcher) and the screens the Today tab opens (the clinic screens and the
// packages pushed on its stack, the quiz as a full-screen cover). It shows the run's clinic
// facade and navigator, which the app hands in: the navigator's tab, sheet and destinations are
// what it shows.
Item {
    id: root
    objectName: "homeView"

    required property AppStore store
    required property ClinicServices clinic
    required property Navigator navigator
    // What the settings tab shows and acts on (null where the app has none to hand in).
    property ReportManager reports: null
    property UpdateManager updates: null
    property Diagnostics diagnostics: null
    readonly property HomeController controller: home

    HomeController {
        id: home
        store: root.store
        clinic: root.clinic
        navigator: root.navigator
    }

    // --- Tab contents. Tabs are built with nothing but what they bind here.
    Component {
        id: todayTab
        TodayView {
            store: root.store
            clinic: root.clinic
            navigator: root.navigator
        }
    }
    // The other tabs, the pushed screens, the sheets' contents, the quiz and the staff shell
    // (HomeScreens.qml), loaded by their file's address the first time one is needed: a window
    // that opens on the Today tab is not kept waiting for most of its QML. A tab other than
    // Today, the staff shell and the sheets' flags ask for them as they rise; the pushed screens
    // and the quiz ask when they are built. Once the window has shown its first frame their files
    // load on the QML loader thread, so the first of them is seldom kept waiting either; one asked
    // for sooner loads them at once.
    property var screens: null
    property Component screensFile: null
    readonly property url screensUrl: Qt.resolvedUrl("HomeScreens.qml")
    LUMAEFirstFrame {
        onShownChanged: root.screensFile = Qt.createComponent(root.screensUrl, Component.Asynchronous, root)
    }
    readonly property bool needsScreens: root.navigator.showsStaffShell || root.navigator.sheet !== Navigator.None
    onNeedsScreensChanged: {
        if (root.needsScreens)
            root.loadScreens()
    }
    // The tab the page host shows: the navigator's, once its page is there to be built.
    property int shownTab: 0
    function showTab() {
        if (root.navigator.tab !== 0)
            root.loadScreens()
        root.shownTab = root.navigator.tab
    }
    Connections {
        target: root.navigator
        function onTabChanged() { root.showTab() }
        function onOpened(destination: int) { root.open(destination) }
        function onShowsStaffShellChanged() {
            root.shellChanged = true
            shellLanding.restart()
        }
    }
    // A role switch puts the other shell in place: the keyboard goes to its first heading or
    // control (once the role switcher, which hands the keyboard back as it closes, has closed,
    // and unless a screen the shell opened at once has it), so a screen reader says where the
    // user now is.
    property bool shellChanged: false
    // Once the new shell, and the role switcher's own hand-back as it closes, are done.
    Timer {
        id: shellLanding
        interval: 0
        onTriggered: root.landInShell()
    }
    function landInShell() {
        if (!root.shellChanged || roleSwitcher.visible)
            return
        root.shellChanged = false
        LUMAEScreenFocus.landUnlessHeld(root.navigator.showsStaffShell ? staffHost.item : customerShell)
    }
    Component.onCompleted: {
        root.showTab()
        if (root.needsScreens)
            root.loadScreens()
    }
    function loadScreens(): var {
        if (!root.screens) {
            const ready = root.screensFile && root.screensFile.status === Component.Ready
            const file = ready ? root.screensFile : Qt.createComponent(root.screensUrl, root)
            root.screens = file.createObject(root, { home: root })
            if (!root.screens)
                console.error("The home shell's screens did not load:", file.errorString())
        }
        return root.screens
    }

    // --- A destination the navigator opens: the customer shell pushes it on the Today tab's stack
    // (the quiz is the navigator's cover below; the staff shell pushes its own).
    function open(destination: int) {
        const today = customerShell.current as TodayView
        if (destination === Navigator.SymptomQuiz || root.navigator.showsStaffShell || !today)
            return
        const screens = root.loadScreens()
        if (screens)
            today.show(destination === Navigator.ServicePackages ? screens.servicePackagesScreen
                                                                  : screens.clinicScreens.screen(destination))
    }

    // --- Customer shell: the tab's page under the dock; a tab change cross-fades to a new page --
    Item {
        id: customerShell
        objectName: "customerShell"
        anchors.fill: parent
        visible: !root.navigator.showsStaffShell

        readonly property Item current: tabPages.current

        LUMAETabHost {
            id: tabPages
            objectName: "tabContent"
            anchors.fill: parent
            // Any tab id outside the table shows the settings tab. Until the other tabs are
            // loaded the table holds the Today tab alone (and the shown tab is Today).
            pages: root.screens ? [todayTab, root.screens.calendarTab, root.screens.historyTab, root.screens.settingsTab]
                                : [todayTab]
            currentIndex: root.shownTab
            active: !root.navigator.showsStaffShell
        }

        LUMAETabBar {
            id: dock
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            extendsIntoSafeArea: true
            items: home.tabItems
            onSelectedIDChanged: root.navigator.tab = selectedID
        }
        Binding { target: dock; property: "selectedID"; value: root.navigator.tab }
    }

    // --- Staff shell: a new one each time a staff session takes over -----------------------------
    Loader {
        id: staffHost
        objectName: "staffShellHost"
        anchors.fill: parent
        active: root.navigator.showsStaffShell && root.screens !== null
        visible: active
        sourceComponent: root.screens ? root.screens.staffShell : null
    }

    // --- The symptom quiz as a full-screen cover, over both shells --------------------------------
    LUMAESheet {
        objectName: "symptomQuizCover"
        presentation: LUMAESheet.Cover
        title: qsTrId("quiz.nav_title")
        shown: root.navigator.showSymptomQuiz && root.screens !== null
        content: root.screens ? root.screens.symptomQuizScreen : null
        onDismissed: root.navigator.showSymptomQuiz = false
    }
    // --- Sheets, in this order: log, period, sign-in, role switcher; each rises once its content's
    // file has loaded ------------------------------------------------------------------------------
    LUMAESheet {
        id: dailyLog
        objectName: "dailyLogSheet"
        // Named with the day it edits, once its content is there.
        title: (dailyLog.shownItem as DailyLogView)?.controller.sheetName ?? qsTrId("log.sheet_title")
        shown: root.navigator.showLog && root.screens !== null
        content: root.screens ? root.screens.dailyLogSheetContent : null
        contentProperties: ({ store: root.store, date: root.navigator.selectedDate })
        onDismissed: root.navigator.showLog = false
    }
    // The log's unsaved edits hold a close of the window: the log is asked as its own close asks,
    // and its answer goes back to the navigator (a close it answers goes on as the log closes).
    Binding {
        target: root.navigator
        property: "sheetHoldsEdits"
        value: dailyLog.shown && dailyLog.guarded
    }
    Connections {
        target: root.navigator
        function onSheetCloseAsked() {
            if (dailyLog.guarded)
                dailyLog.closeAsked()
        }
    }
    Connections {
        target: dailyLog.shownItem as DailyLogView
        function onStayedOpen() { root.navigator.sheetStayed() }
    }
    LUMAESheet {
        id: periodEditor
        objectName: "periodEditorSheet"
        // Named with the day it was opened for, once its content is there.
        title: (periodEditor.shownItem as PeriodEditor)?.controller.sheetName ?? qsTrId("period_editor.title")
        shown: root.navigator.showPeriod && root.screens !== null
        content: root.screens ? root.screens.periodEditorSheetContent : null
        contentProperties: ({ store: root.store, date: root.navigator.selectedDate })
        onDismissed: root.navigator.showPeriod = false
    }
    LUMAESheet {
        objectName: "clinicSignInSheet"
        title: qsTrId("clinic.auth.nav_title")
        shown: root.navigator.showSignInSheet && root.screens !== null
        content: root.screens ? root.screens.signInSheetContent : null
        onDismissed: root.navigator.showSignInSheet = false
    }
    LUMAESheet {
        id: roleSwitcher
        objectName: "roleSwitcherSheet"
        title: qsTrId("clinic.debug.nav_title")
        shown: root.navigator.showRoleSwitcher && root.screens !== null
        content: root.screens ? root.screens.roleSwitcherSheetContent : null
        onDismissed: root.navigator.showRoleSwitcher = false
        onClosed: shellLanding.restart()
    }
}
