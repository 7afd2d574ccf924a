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
// sign-in, role switcher) and the screens the Today tab asks for (the clinic screens and the
// packages pushed on its stack, the quiz as a full-screen cover). It shows the run's clinic
// facade, which the app hands in, and tells `screenNameReported` which screen the user is on.
Item {
    id: root
    objectName: "homeView"

    required property AppStore store
    required property ClinicServices clinic
    // What the settings tab shows and acts on (null where the app has none to hand in).
    property ReportManager reports: null
    property UpdateManager updates: null
    property Diagnostics diagnostics: null
    // The report coordinator's screen name: the tab's ("Today", "Calendar", "History",
    // "Settings"), or the one the staff shell, the package screen or the quiz names.
    signal screenNameReported(string name)

    readonly property HomeController controller: home

    HomeController {
        id: home
        store: root.store
        clinic: root.clinic
        onScreenNameReported: name => root.screenNameReported(name)
    }

    // --- Tab contents. Tabs are built with nothing but what they bind here.
    Component {
        id: todayTab
        TodayView {
            id: todayView
            store: root.store
            clinic: root.clinic
            onClinicScreenRequested: screen => todayView.show(root.clinicScreen(screen))
            onServicePackagesRequested: todayView.show(root.servicePackagesScreen())
            onSymptomQuizRequested: root.openSymptomQuiz()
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
    readonly property bool needsScreens: home.showsStaffShell || root.store.showLog || root.store.showPeriod
                                         || root.clinic.showSignInSheet || root.clinic.showRoleSwitcher
    onNeedsScreensChanged: {
        if (root.needsScreens)
            root.loadScreens()
    }
    // The tab the page host shows: the controller's, once its page is there to be built.
    property int shownTab: 0
    function showTab() {
        if (home.tab !== 0)
            root.loadScreens()
        root.shownTab = home.tab
    }
    Connections {
        target: home
        function onTabChanged() { root.showTab() }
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

    // --- Screens the Today tab pushes on its stack.
    function clinicScreen(screen: int): Component {
        const screens = root.loadScreens()
        if (!screens)
            return null
        switch (screen) {
        case CustomerClinicScreen.PreRegistration: return screens.preRegistrationScreen
        case CustomerClinicScreen.Booking: return screens.bookingScreen
        case CustomerClinicScreen.Appointments: return screens.appointmentsScreen
        case CustomerClinicScreen.ExamCalendar: return screens.examCalendarScreen
        case CustomerClinicScreen.Chat: return screens.chatScreen
        case CustomerClinicScreen.History: return screens.visitHistoryScreen
        case CustomerClinicScreen.DailyStatus: return screens.dailyStatusScreen
        case CustomerClinicScreen.Orders: return screens.ordersScreen
        case CustomerClinicScreen.Care: return screens.careScreen
        default: return null
        }
    }
    function servicePackagesScreen(): Component {
        const screens = root.loadScreens()
        return screens ? screens.servicePackagesScreen : null
    }

    // --- Customer shell: the tab's page under the dock; a tab change cross-fades to a new page --
    Item {
        id: customerShell
        objectName: "customerShell"
        anchors.fill: parent
        visible: !home.showsStaffShell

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
            active: !home.showsStaffShell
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
    }

    // --- Staff shell: a new one each time a staff session takes over -----------------------------
    Loader {
        objectName: "staffShellHost"
        anchors.fill: parent
        active: home.showsStaffShell && root.screens !== null
        visible: active
        sourceComponent: root.screens ? root.screens.staffShell : null
    }

    // --- The symptom quiz as a full-screen cover, over both shells --------------------------------
    property bool showsSymptomQuiz: false
    function openSymptomQuiz() {
        root.loadScreens()
        root.showsSymptomQuiz = true
    }
    LUMAESheet {
        objectName: "symptomQuizCover"
        presentation: LUMAESheet.Cover
        title: qsTrId("quiz.nav_title")
        shown: root.showsSymptomQuiz && root.screens !== null
        content: root.screens ? root.screens.symptomQuizScreen : null
        onDismissed: root.showsSymptomQuiz = false
    }
    // --- Sheets, in this order: log, period, sign-in, role switcher; each rises once its content's
    // file has loaded ------------------------------------------------------------------------------
    LUMAESheet {
        objectName: "dailyLogSheet"
        title: qsTrId("log.sheet_title")
        shown: root.store.showLog && root.screens !== null
        content: root.screens ? root.screens.dailyLogSheetContent : null
        contentProperties: ({ store: root.store, date: root.store.selectedDate })
        onDismissed: root.store.showLog = false
    }
    LUMAESheet {
        objectName: "periodEditorSheet"
        title: qsTrId("period_editor.title")
        shown: root.store.showPeriod && root.screens !== null
        content: root.screens ? root.screens.periodEditorSheetContent : null
        contentProperties: ({ store: root.store, date: root.store.selectedDate })
        onDismissed: root.store.showPeriod = false
    }
    LUMAESheet {
        objectName: "clinicSignInSheet"
        title: qsTrId("clinic.auth.nav_title")
        shown: root.clinic.showSignInSheet && root.screens !== null
        content: root.screens ? root.screens.signInSheetContent : null
        onDismissed: root.clinic.showSignInSheet = false
    }
    LUMAESheet {
        objectName: "roleSwitcherSheet"
        title: qsTrId("clinic.debug.nav_title")
        shown: root.clinic.showRoleSwitcher && root.screens !== null
        content: root.screens ? root.screens.roleSwitcherSheetContent : null
        onDismissed: root.clinic.showRoleSwitcher = false
    }
}
