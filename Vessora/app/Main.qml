import QtQuick
import QtQuick.Window
import Vessora.Design
import Vessora.App
import Vessora.Reports

// The app's one window, holding the root view. The app hands in the root's controller and,
// from the last run, the window's place (x, y, width, height, visibility); without them the
// window opens at a desktop size. The screens keep their own capped content column.
Window {
    id: window

    required property RootController controller
    required property ReportManager reports

    width: 1024
    height: 800
    // The narrowest and lowest window the screens are laid out for: narrower, the daily log's
    // title and flow buttons and Today's headline no longer fit beside their artwork.
    minimumWidth: 390
    minimumHeight: 600
    visible: true
    title: "Vessora"
    color: LUMAEPalette.background

    // Every quit closes the window first (its close button, the quit key, a quit signal, the end
    // of the session); the root holds it while the last journal save failed, and while the daily
    // log holds unsaved edits it has the log ask first.
    onClosing: (close) => { close.accepted = window.controller.windowMayClose() }

    // The platform's standard quit key (Ctrl+Q here) quits from any screen.
    Shortcut {
        objectName: "quitShortcut"
        sequences: [StandardKey.Quit]
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    RootView {
        anchors.fill: parent
        controller: window.controller
        reports: window.reports
    }
}
