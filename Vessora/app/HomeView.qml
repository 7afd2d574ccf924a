import QtQuick
import QtQuick.Controls
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.Tracking
import Vessora.Settings
import Vessora.Reports
import Vessora.Packages
import Vessora.ClinicCustomer
import Vessora.ClinicStaff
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
            onServicePackagesRequested: todayView.show(servicePackagesScreen)
            onSymptomQuizRequested: quizCover.open()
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
        id: settingsTab
        SettingsView {
            store: root.store
            reports: root.reports
            updates: root.updates
            diagnostics: root.diagnostics
        }
    }

    // --- Screens the Today tab pushes on its stack.
    function clinicScreen(screen: int): Component {
        switch (screen) {
        case CustomerClinicScreen.PreRegistration: return preRegistrationScreen
        case CustomerClinicScreen.Booking: return bookingScreen
        case CustomerClinicScreen.Appointments: return appointmentsScreen
        case CustomerClinicScreen.ExamCalendar: return examCalendarScreen
        case CustomerClinicScreen.Chat: return chatScreen
        case CustomerClinicScreen.History: return visitHistoryScreen
        case CustomerClinicScreen.DailyStatus: return dailyStatusScreen
        case CustomerClinicScreen.Orders: return ordersScreen
        case CustomerClinicScreen.Care: return careScreen
        default: return null
        }
    }
    Component {
        id: preRegistrationScreen
        ClinicPreRegistrationView { store: root.store; clinic: root.clinic }
    }
    Component {
        id: bookingScreen
        ClinicBookingView { store: root.store; clinic: root.clinic }
    }
    Component {
        id: appointmentsScreen
        ClinicAppointmentsView { store: root.store; clinic: root.clinic }
    }
    Component {
        id: examCalendarScreen
        ClinicExamCalendarView { store: root.store; clinic: root.clinic }
    }
    Component {
        id: chatScreen
        ClinicChatView { store: root.store; clinic: root.clinic }
    }
    Component {
        id: visitHistoryScreen
        ClinicVisitHistoryView { store: root.store; clinic: root.clinic }
    }
    Component {
        id: dailyStatusScreen
        ClinicDailyStatusView { store: root.store; clinic: root.clinic }
    }
    Component {
        id: ordersScreen
        OrderStatusView { store: root.store; clinic: root.clinic }
    }
    Component {
        id: careScreen
        PrePostCareView { store: root.store; clinic: root.clinic }
    }
    Component {
        id: servicePackagesScreen
        ServicePackagesView {
            store: root.store
            clinic: root.clinic
            onScreenNameReported: name => root.screenNameReported(name)
        }
    }

    // --- Sheet contents: the journal's sheets are built with { store, date } when they open.
    Component {
        id: dailyLogSheetContent
        DailyLogView {}
    }
    Component {
        id: periodEditorSheetContent
        PeriodEditor {}
    }
    Component {
        id: signInSheetContent
        ClinicSignInSheet { store: root.store; clinic: root.clinic }
    }
    Component {
        id: roleSwitcherSheetContent
        DebugRoleSwitcherSheet { store: root.store; clinic: root.clinic }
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
            // Any tab id outside the table shows the settings tab.
            pages: [todayTab, calendarTab, historyTab, settingsTab]
            currentIndex: home.tab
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
        active: home.showsStaffShell
        visible: active
        sourceComponent: StaffClinicShellView {
            store: root.store
            clinic: root.clinic
            onScreenNameReported: name => root.screenNameReported(name)
        }
    }

    // --- The symptom quiz as a full-screen cover, over both shells --------------------------------
    Popup {
        id: quizCover
        objectName: "symptomQuizCover"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        onAboutToShow: {
            const item = symptomQuizScreen.createObject(quizHolder)
            if (item)
                item.anchors.fill = quizHolder
        }
        onClosed: {
            for (let i = quizHolder.children.length - 1; i >= 0; --i)
                quizHolder.children[i].destroy()
        }
        Item { id: quizHolder; anchors.fill: parent }
    }
    Component {
        id: symptomQuizScreen
        SymptomQuizView {
            store: root.store
            clinic: root.clinic
            onScreenNameReported: name => root.screenNameReported(name)
            onCloseRequested: quizCover.close()
        }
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
        shown: root.clinic.showSignInSheet
        content: signInSheetContent
        onDismissed: root.clinic.showSignInSheet = false
    }
    HomeSheet {
        objectName: "roleSwitcherSheet"
        shown: root.clinic.showRoleSwitcher
        content: roleSwitcherSheetContent
        onDismissed: root.clinic.showRoleSwitcher = false
    }
}
