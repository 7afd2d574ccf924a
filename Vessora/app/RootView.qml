import QtQuick
import Vessora.Design
import QtQuick.Controls
import QtQuick.Controls.Basic
import Vessora.Core
import Vessora.App
import Vessora.Tracking
import Vessora.Reports
import Vessora.Settings

// The root of the window: the one top-level screen the controller decides on (unavailable,
// lock, home or onboarding), the update banner over it, the privacy cover over everything
// while the window is not active, the alert that shows the store's error text, and the notice
// of a quit that finishes the reminders.
Control {
    id: root
    objectName: "rootView"

    required property RootController controller
    // The run's report coordinator (the app hands it in; without one there is no report overlay).
    property ReportManager reports: null

    readonly property AppStore store: controller.store
    readonly property UpdateManager updates: controller.updates

    padding: 0
    // Once the window's close went through, what the user does on the way out reaches no screen.
    enabled: !controller.windowClosed
    palette.highlight: LUMAEPalette.accent
    palette.button: LUMAEPalette.accent
    font.family: LUMAEType.sansFamily

    // Dates and numbers of the controls below follow the interface language. (A Binding because
    // Qt 6.4's qmllint has no type for the locale property.)
    Binding {
        target: root
        property: "locale"
        value: Qt.locale(root.controller.localeName)
    }

    Component.onCompleted: {
        controller.contentShown()
        syncAlert()
        alertSync.restart()
    }

    Component {
        id: unavailableScreen
        UnavailableView {
            store: root.store
            diagnostics: root.controller.diagnostics
        }
    }
    Component {
        id: lockScreen
        LockView { store: root.store }
    }
    Component {
        id: homeScreen
        HomeView {
            store: root.store
            clinic: root.controller.clinic
            navigator: root.controller.navigator
            reports: root.reports
            updates: root.updates
            diagnostics: root.controller.diagnostics
        }
    }
    Component {
        id: onboardingScreen
        OnboardingView { store: root.store }
    }

    // The layers, bottom to top, filling the root.
    Item {
        anchors.fill: parent
        Loader {
            id: content
            objectName: "rootContent"
            anchors.fill: parent
            // The shown screen takes the keyboard (the lock screen's PIN field at once), also
            // when an overlay of the screen before it held the keyboard last. A screen that puts
            // it on none of its controls has it on its first heading or control, so a screen
            // reader says where the user now is: at the start, after the unlock, after the
            // onboarding.
            focus: true
            onLoaded: {
                LUMAEScreenFocus.landUnlessPlaced(content)
                content.forceActiveFocus()
            }
            sourceComponent: {
                switch (root.controller.navigator.screen) {
                case Navigator.Unavailable: return unavailableScreen
                case Navigator.Lock: return lockScreen
                case Navigator.Home: return homeScreen
                default: return onboardingScreen
                }
            }
        }

        // The update banner, moving in from the top edge with a fade. The banner is built the
        // first time it shows and kept from then on (it leaves with the same motion); the layer
        // moves in once the banner is there, so it starts from above the banner's full height.
        Item {
            id: bannerLayer
            objectName: "updateBannerLayer"
            readonly property bool shown: root.controller.showUpdateBanner && banner.status === Loader.Ready

            x: 16
            width: parent.width - 32
            height: banner.implicitHeight
            y: shown ? 8 : -height - 24
            opacity: shown ? 1 : 0
            visible: opacity > 0
            Behavior on y { NumberAnimation { duration: LUMAEMotion.fadeDuration; easing: LUMAEMotion.fadeEasing } }
            Behavior on opacity { NumberAnimation { duration: LUMAEMotion.fadeDuration; easing: LUMAEMotion.fadeEasing } }

            LUMAEKeptLoader {
                id: banner
                width: parent.width
                when: root.controller.showUpdateBanner
                sourceComponent: UpdateAvailableBanner {
                    // Kept by the controller while the banner leaves, so its texts do not vanish mid-way.
                    release: root.controller.bannerRelease
                    currentDisplayVersion: root.controller.currentDisplayVersion
                    language: root.store.language
                    onInstallRequested: root.controller.installUpdate()
                    onDismissRequested: root.controller.dismissUpdateBanner()
                }
            }
        }

        // The report flow (toast, thumbnail, sheets) while the store is ready and unlocked. It
        // lives in a popup of its own, above the screens' sheets while its toast or thumbnail
        // shows, so they show and take taps while a sheet is open (the window's overlay passes a
        // press, and a wheel turn, on to the items of the topmost popup only); with nothing
        // showing it steps below them, where it keeps no wheel from an open sheet. The popup
        // itself is empty and sizeless: only the host's toast, thumbnail and open sheets take
        // touches. While the form's file dialog is open the layer steps down to the sheets'
        // level, so the dialog (opened later) shows above it.
        Popup {
            id: screenshotLayer
            objectName: "screenshotOverlayPopup"
            parent: Overlay.overlay
            visible: root.reports !== null && root.controller.showScreenshotOverlay
            z: (screenshotOverlay.item as ScreenshotOverlayHost)?.picking ? 0
               : (screenshotOverlay.item as ScreenshotOverlayHost)?.floats ? 1 : -1
            modal: false
            dim: false
            focus: false
            closePolicy: Popup.NoAutoClose
            x: 0
            y: 0
            width: 0
            height: 0
            padding: 0
            background: null
            // A sizeless layer, not a dialog: what it holds (toast, thumbnail, sheets) is read on
            // its own.
            Component.onCompleted: contentItem.parent.Accessible.ignored = true
            Loader {
                id: screenshotOverlay
                objectName: "screenshotOverlayLayer"
                width: screenshotLayer.parent ? screenshotLayer.parent.width : 0
                height: screenshotLayer.parent ? screenshotLayer.parent.height : 0
                active: screenshotLayer.visible
                sourceComponent: ScreenshotOverlayHost {
                    store: root.store
                    reports: root.reports
                }
            }
        }

        PrivacyCover {
            anchors.fill: parent
            visible: root.controller.showPrivacyCover
        }
    }

    ErrorAlert {
        id: alert
        // Above the report flow.
        z: 2
        title: root.controller.errorAlertTitle
        message: root.store.errorMessage
        buttonTitle: root.controller.errorAlertButton
        otherButtonTitle: root.controller.errorAlertOtherButton
        onDismissed: (choice) => root.controller.errorAlertClosed(choice)
    }
    // A quit waiting for the reminder update: above everything, the alert included, as wide as
    // the alert.
    FinishingRemindersNotice {
        z: 3
        width: alert.width
        message: root.controller.finishingRemindersMessage
        visible: root.popupsOpen && root.controller.finishingReminders
    }
    Connections {
        target: root.controller
        function onShowErrorAlertChanged() { root.syncAlert() }
    }
    // The alert and the notice open once the root is in a window, a turn after it got there.
    readonly property bool inWindow: !!Window.window
    property bool popupsOpen: false
    onInWindowChanged: alertSync.restart()
    Timer {
        id: alertSync
        interval: 0
        onTriggered: {
            root.popupsOpen = root.inWindow
            root.syncAlert()
        }
    }
    function syncAlert() {
        if (!root.inWindow)
            return
        if (root.controller.showErrorAlert)
            alert.open()
        else
            alert.close()
    }
}
