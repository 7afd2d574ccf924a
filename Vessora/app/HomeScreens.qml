import QtQuick
import Vessora.ClinicKit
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
        CalendarView { store: screens.home.store; navigator: screens.home.navigator }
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

    // --- The clinic screens both shells push: the Today tab's and the staff shell's ------------
    readonly property ClinicScreenTable clinicScreens: ClinicScreenTable {
        preRegistration: ClinicPreRegistrationView { store: screens.home.store; clinic: screens.home.clinic }
        booking: ClinicBookingView { store: screens.home.store; clinic: screens.home.clinic }
        appointments: ClinicAppointmentsView { store: screens.home.store; clinic: screens.home.clinic }
        examCalendar: ClinicExamCalendarView { store: screens.home.store; clinic: screens.home.clinic }
        chat: ClinicChatView { store: screens.home.store; clinic: screens.home.clinic }
        visitHistory: ClinicVisitHistoryView { store: screens.home.store; clinic: screens.home.clinic }
        dailyStatus: ClinicDailyStatusView { store: screens.home.store; clinic: screens.home.clinic }
        orders: OrderStatusView { store: screens.home.store; clinic: screens.home.clinic }
        care: PrePostCareView { store: screens.home.store; clinic: screens.home.clinic }
        customerStatus: CustomerStatusCRMView { store: screens.home.store; clinic: screens.home.clinic }
        reminders: ClinicRemindersView { store: screens.home.store; clinic: screens.home.clinic }
        chatInbox: ClinicChatInboxView { store: screens.home.store; clinic: screens.home.clinic }
    }

    // --- Screens the Today tab pushes besides the clinic screens ---------------------------------
    readonly property Component servicePackagesScreen: Component {
        ServicePackagesView {
            store: screens.home.store
            clinic: screens.home.clinic
            onScreenNameReported: name => screens.home.navigator.nameScreen(name)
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
            onScreenNameReported: name => screens.home.navigator.nameScreen(name)
        }
    }

    // --- The staff shell: a new one each time a staff session takes over ---------------------------
    readonly property Component staffShell: Component {
        StaffClinicShellView {
            store: screens.home.store
            clinic: screens.home.clinic
            navigator: screens.home.navigator
            clinicScreens: screens.clinicScreens
        }
    }
}
