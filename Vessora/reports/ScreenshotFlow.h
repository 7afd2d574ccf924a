#pragma once

// The screenshot side of feedback: notices screenshots and captures the app's own window, keeps
// the captured images (at most eight, the oldest dropped), shows them in the floating thumbnail
// for 8 s (counted while the app has the focus), and runs the action sheet and the share sheet
// with their actions (saving to the pictures, copying, saving to a folder). A capture while the
// report form shows goes straight into the form. Every value notifies only when it changes.
//
// The views reach it as the report coordinator's `screenshotFlow`: they bind the captured images
// and call the thumbnail's and the sheets' actions here.

#include "core/AppLanguage.h"
#include "platform/Platform.h"
#include "reports/CapturedScreenshot.h"
#include "reports/ReportShotsModel.h"
#include "reports/ScreenshotCaptureGate.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <chrono>

namespace vessora::reports {

class ReportFormState;
class ReportToasts;

class ScreenshotFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report coordinator owns the screenshot flow")

    Q_PROPERTY(vessora::reports::ReportShotsModel *capturedShots READ capturedShotsModel CONSTANT)

public:
    static constexpr std::chrono::milliseconds kAutoHideDelay{8000};

    // Listens for screenshots. Uses the platform's clock, screenshot events, window capture,
    // pictures library and share facilities (any of them may be missing).
    ScreenshotFlow(const platform::Platform &platform, ReportFormState &form, ReportToasts &toasts,
                   QObject *parent = nullptr);

    const QList<CapturedScreenshot> &capturedShots() const { return m_capturedShots.shots(); }
    ReportShotsModel *capturedShotsModel() { return &m_capturedShots; }
    void setCapturedShots(const QList<CapturedScreenshot> &shots);
    bool showFloatingThumbnail() const { return m_showFloatingThumbnail; }
    bool showActionSheet() const { return m_showActionSheet; }
    void setShowActionSheet(bool show);
    bool showShareSheet() const { return m_showShareSheet; }
    void setShowShareSheet(bool show);

    void handleScreenshotNotification(const QDateTime &at);
    void addCapturedScreenshot(const QByteArray &jpeg, const QDateTime &capturedAt);
    void restartThumbnailAutoHide();
    // A running auto-hide no longer hides anything.
    void cancelThumbnailAutoHide() { ++m_autoHideGeneration; }

    Q_INVOKABLE void openActionSheet();
    Q_INVOKABLE void dismissThumbnail();
    Q_INVOKABLE void closeActionSheet(bool clearShots);
    // The action sheet went away by a swipe or a tap outside: unless the form or the share sheet
    // took its place, the captured shots go with it.
    Q_INVOKABLE void actionSheetDismissed();

    // The captured images that decode, as JPEG bytes, in order.
    QList<QByteArray> shareImages() const;
    // The share sheet's actions on the captured images; the folder is opened after saving.
    Q_INVOKABLE bool copyShotsToClipboard();
    Q_INVOKABLE bool saveShotsToFolder();
    QCoro::Task<> saveScreenshotsToPhotos(core::AppLanguage language);

signals:
    void showFloatingThumbnailChanged();
    void showActionSheetChanged();
    void showShareSheetChanged();

private:
    void setShowFloatingThumbnail(bool show);
    QCoro::Task<> autoHideAfterDelay(quint64 generation);
    // False while another program has the focus; the thumbnail's time runs only while this is true.
    bool appFocused() const;
    void appFocusChanged();
    // The shown thumbnail's 8 s start afresh while the app has the focus, and wait while not.
    void timeThumbnailWhileFocused();

    platform::Platform m_platform;
    ReportFormState &m_form;
    ReportToasts &m_toasts;
    ScreenshotCaptureGate m_captureGate;

    ReportShotsModel m_capturedShots;
    bool m_showFloatingThumbnail = false;
    bool m_showActionSheet = false;
    bool m_showShareSheet = false;
    // The auto-hide runs only while its generation is still the newest one started.
    quint64 m_autoHideGeneration = 0;
};

} // namespace vessora::reports
