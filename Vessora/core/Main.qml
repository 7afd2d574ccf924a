import QtQuick
import QtQuick.Window
import Vessora.Core

// The app's one window, holding the root view. The app hands in the root's controller and
// the screens of the layers above the core.
Window {
    id: window

    required property RootController controller
    // The QML file of the settings' diagnostics screen.
    required property url diagnosticsScreen

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "Vessora"
    color: LUMAEPalette.background

    RootView {
        anchors.fill: parent
        controller: window.controller
        diagnosticsScreen: window.diagnosticsScreen
    }
}
