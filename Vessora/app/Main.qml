import QtQuick
import QtQuick.Window
import Vessora.Core
import Vessora.App
import Vessora.Reports

// The app's one window, holding the root view. The app hands in the root's controller.
Window {
    id: window

    required property RootController controller
    required property ReportManager reports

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
        reports: window.reports
    }
}
