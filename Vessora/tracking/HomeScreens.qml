import QtQml

// The screens of the layers above the tracking screens that the home shell and the Today
// screen show, handed in by the app. Each is a Component whose root declares the initial
// properties listed beside it (as required properties); a slot left empty shows a quiet
// placeholder (a sheet or cover left empty does not open).
//
// Sheets, the quiz cover and pushed screens may declare `signal closeRequested()`: the home
// shell or the Today screen then closes them and writes their flag back. Pushed screens can
// also go back with `StackView.view.pop()`.
QtObject {
    // The fourth tab. { store }
    property Component settings: null
    // Shown instead of the customer tabs for a staff session. { store, clinic }
    property Component staffShell: null
    // Sheets raised through clinic.showSignInSheet / clinic.showRoleSwitcher. { store, clinic }
    property Component signInSheet: null
    property Component roleSwitcherSheet: null

    // Today: the packages card pushes this. { store, clinic }
    property Component servicePackages: null
    // Today: the quiz card presents this as a full-screen cover. { store, clinic }
    property Component symptomQuiz: null

    // Today: the nine clinic destinations, pushed on the Today stack. { store, clinic }
    property Component preRegistration: null
    property Component booking: null
    property Component appointments: null
    property Component examCalendar: null
    property Component chat: null
    property Component history: null
    property Component dailyStatus: null
    property Component orders: null
    property Component care: null
}
