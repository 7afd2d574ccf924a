import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Reports

// The report flow over the app's content: the toast at the top, the floating thumbnail at the
// bottom trailing corner, and the action sheet, the share sheet and the report form as sheets
// over the window. Only the toast, the thumbnail and open sheets take touches.
Item {
    id: host
    objectName: "screenshotOverlayHost"

    required property AppStore store
    required property ReportManager reports
    // True while the report form's file dialog is open.
    readonly property bool picking: (formLoader.item as ReportFormView)?.picking ?? false
    // The sheets stand over the screens' sheets, and under the file dialog while it is open.
    readonly property int sheetZ: picking ? 0 : 1
    // Whether the toast or the thumbnail is on the window, over whatever else is.
    readonly property bool floats: toast.visible || thumb.visible

    ReportToastCapsule {
        id: toast
        objectName: "reportToast"
        readonly property bool shown: host.reports.toasts.hasToast
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 2 * LUMAESpacing.xLarge)
        y: shown ? LUMAESpacing.smallMedium : -height - LUMAESpacing.xLarge
        opacity: shown ? 1 : 0
        visible: opacity > 0
        message: host.reports.toasts.message
        warning: host.reports.toasts.isWarning
        Behavior on y { NumberAnimation { duration: LUMAEMotion.toastDuration; easing: LUMAEMotion.toastEasing } }
        Behavior on opacity { NumberAnimation { duration: LUMAEMotion.dismissDuration; easing: LUMAEMotion.dismissEasing } }
        z: 3
    }

    FloatingScreenshotThumb {
        id: thumb
        objectName: "floatingScreenshotThumb"
        readonly property bool shown: host.reports.showFloatingThumbnail && host.reports.screenshotFlow.capturedShots.count > 0
        shots: host.reports.screenshotFlow.capturedShots
        x: shown ? parent.width - width - LUMAESpacing.large : parent.width + LUMAESpacing.xLarge
        y: parent.height - height - 92
        opacity: shown ? 1 : 0
        visible: opacity > 0
        Behavior on x { NumberAnimation { duration: LUMAEMotion.thumbnailDuration; easing: LUMAEMotion.thumbnailEasing } }
        Behavior on opacity { NumberAnimation { duration: LUMAEMotion.dismissDuration; easing: LUMAEMotion.dismissEasing } }
        onTapped: host.reports.screenshotFlow.openActionSheet()
        onDismissed: host.reports.screenshotFlow.dismissThumbnail()
        z: 1
    }

    // The action sheet is built the first time it opens and kept from then on (it slides out
    // whole); the frame rises once its content is there, so it rises at its full height.
    ReportSheetFrame {
        id: actionSheetFrame
        objectName: "actionSheetFrame"
        shown: host.reports.showActionSheet && actionSheet.status === Loader.Ready
        title: qsTrId("report.sheet.title")
        contentHeight: actionSheet.implicitHeight
        z: host.sheetZ
        onDismissRequested: host.reports.screenshotFlow.actionSheetDismissed()
        LUMAEKeptLoader {
            id: actionSheet
            anchors.fill: parent
            when: host.reports.showActionSheet
            sourceComponent: ScreenshotActionSheet {
                store: host.store
                reports: host.reports
            }
        }
    }

    // The share sheet over the action sheet: a card above the bottom edge.
    LUMAESheet {
        id: shareSheet
        objectName: "shareSheetLayer"
        title: qsTrId("report.share.title")
        presentation: LUMAESheet.Fit
        edgeInset: LUMAESpacing.large
        contentHeight: shareSheet.shownItem ? shareSheet.shownItem.implicitHeight : 0
        scrimColor: LUMAEPalette.accentScrim
        background: null
        // Over the action sheet, whichever rose first.
        z: host.sheetZ + 0.5
        shown: host.reports.showShareSheet
        onDismissed: host.reports.showShareSheet = false
        content: Component {
            ActivityShareSheet {
                flow: host.reports.screenshotFlow
                onDone: host.reports.showShareSheet = false
            }
        }
    }

    ReportSheetFrame {
        id: formFrame
        objectName: "reportFormFrame"
        shown: host.reports.showReportForm
        title: Localization.text(host.reports.formState.formTitleKey, host.store.language)
        large: true
        z: host.sheetZ
        onDismissRequested: host.reports.showReportForm = false
        // Built for each presentation, so the form starts with the hint hidden.
        Loader {
            id: formLoader
            anchors.fill: parent
            active: formFrame.visible
            sourceComponent: ReportFormView {
                store: host.store
                reports: host.reports
            }
        }
    }
}
