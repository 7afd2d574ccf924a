import QtQuick
import Vessora.Tracking
import Vessora.Settings
import Vessora.Packages
import Vessora.ClinicCustomer
import Vessora.ClinicStaff
import Vessora.App

// What the home shell builds besides its Today tab: the other tabs, the screens the Today tab
// pushes, the sheets' contents, the symptom quiz and the staff shell. These are most of the
// window's QML; the shell loads this file (and with it theirs) by its address the first time it
// needs one of them, so a window that opens on the Today tab does not wait for them. Nothing
// names this type, which would load it with the shell.
QtObject {
    id: screens

    required property HomeView home

    // --- Tabs -----------------------------------------------------------------------------------
    readonly property Component calendarTab: Component {
        CalendarView { store: screens.home.store }
    }
    readonly property Component historyTab: Component {
        HistoryView { store: screens.home.store }
    }
    readonly property Component settingsTab: Component {
        SettingsView {
            store: screens.home.store
            reports: screens.home.reports
            updates: screens.home.updates
            diagnostics: screens.home.diagnostics
        }
    }

    // --- Screens the Today tab pushes on its stack ------------------------------------------------
    readonly property Component preRegistrationScreen: Component {
        ClinicPreRegistrationView { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component bookingScreen: Component {
        ClinicBookingView { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component appointmentsScreen: Component {
        ClinicAppointmentsView { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component examCalendarScreen: Component {
        ClinicExamCalendarView { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component chatScreen: Component {
        ClinicChatView { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component visitHistoryScreen: Component {
        ClinicVisitHistoryView { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component dailyStatusScreen: Component {
        ClinicDailyStatusView { store: screens.home.store; clinic: screens.home.clinic }
    }
    // The staff shell's support tab.
    readonly property Component chatInboxScreen: Component {
        ClinicChatInboxView { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component ordersScreen: Component {
        OrderStatusView { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component careScreen: Component {
        PrePostCareView { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component servicePackagesScreen: Component {
        ServicePackagesView {
            store: screens.home.store
            clinic: screens.home.clinic
            onScreenNameReported: name => screens.home.screenNameReported(name)
        }
    }

    // --- Sheet contents: the journal's sheets are built with { store, date } when they open -------
    readonly property Component dailyLogSheetContent: Component {
        DailyLogView {}
    }
    readonly property Component periodEditorSheetContent: Component {
        PeriodEditor {}
    }
    readonly property Component signInSheetContent: Component {
        ClinicSignInSheet { store: screens.home.store; clinic: screens.home.clinic }
    }
    readonly property Component roleSwitcherSheetContent: Component {
        DebugRoleSwitcherSheet { store: screens.home.store; clinic: screens.home.clinic }
    }

    // --- The symptom quiz, as the shell's full-screen cover (which closes on its closeRequested) --
    readonly property Component symptomQuizScreen: Component {
        SymptomQuizView {
            store: screens.home.store
            clinic: screens.home.clinic
            onScreenNameReported: name => screens.home.screenNameReported(name)
        }
    }

    // --- The staff shell: a new one each time a staff session takes over ---------------------------
    readonly property Component staffShell: Component {
        StaffClinicShellView {
            store: screens.home.store
            clinic: screens.home.clinic
            chatInboxScreen: screens.chatInboxScreen
            appointmentsScreen: screens.appointmentsScreen
            examCalendarScreen: screens.examCalendarScreen
            preRegistrationScreen: screens.preRegistrationScreen
            visitHistoryScreen: screens.visitHistoryScreen
            dailyStatusScreen: screens.dailyStatusScreen
            onScreenNameReported: name => screens.home.screenNameReported(name)
        }
    }
}
