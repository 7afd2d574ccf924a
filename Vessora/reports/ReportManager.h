#pragma once

// The coordinator of in-app feedback: it notices screenshots and captures the app's own window,
// offers the images in a floating thumbnail, an action sheet and a report form, saves them to the
// pictures or shares them, sends bug and idea reports, keeps the draft and the offline queue of
// reports whose upload failed (flushed on activation, on network return and on a 5/15/45/120 s
// schedule) and shows short toasts.
//
// The work is done by its parts: ScreenshotFlow (capture, the thumbnail and the action and share
// sheets), ReportFormState (the form and its draft), ReportOutbox (upload and the offline queue)
// and ReportToasts. This object owns them for its whole life and hands them to the views as
// constant sub-objects, whose fields the views bind and whose own actions they call; it leads the
// hand-overs between the sheets and the form and the send, and reads the name of the screen the
// user is on from the run's navigator. The fields and operations that the screens and the app address to the coordinator
// itself stay reachable here, most as plain reads of a part or calls passed on to it.
//
// The app builds one for the run. Every property notifies only when its value changes. Delays
// (the 8 s thumbnail auto-hide, the 4.2 s toast, the 0.22 s hand-overs, the retries) are sleeps
// of the platform clock, so tests run them in no time. Confined to the main thread.

#include "core/AppLanguage.h"
#include "core/Navigator.h"
#include "platform/Platform.h"
#include "reports/CapturedScreenshot.h"
#include "reports/QueuedReport.h"
#include "reports/ReportConfig.h"
#include "reports/ReportDraft.h"
#include "reports/ReportFormState.h"
#include "reports/ReportKind.h"
#include "reports/ReportOutbox.h"
#include "reports/ReportShotsModel.h"
#include "reports/ReportStorage.h"
#include "reports/ReportToast.h"
#include "reports/ReportToasts.h"
#include "reports/ReportUploader.h"
#include "reports/ScreenshotFlow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace vessora::reports {

class ReportManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app creates the one ReportManager")

    Q_PROPERTY(vessora::reports::ScreenshotFlow *screenshotFlow READ screenshotFlow CONSTANT)
    Q_PROPERTY(vessora::reports::ReportFormState *formState READ formState CONSTANT)
    Q_PROPERTY(vessora::reports::ReportOutbox *outbox READ outbox CONSTANT)
    Q_PROPERTY(vessora::reports::ReportToasts *toasts READ toasts CONSTANT)
    Q_PROPERTY(bool showFloatingThumbnail READ showFloatingThumbnail NOTIFY showFloatingThumbnailChanged)
    // Written false by the views when the user dismisses a sheet.
    Q_PROPERTY(bool showActionSheet READ showActionSheet WRITE setShowActionSheet NOTIFY showActionSheetChanged)
    Q_PROPERTY(bool showReportForm READ showReportForm WRITE setShowReportForm NOTIFY showReportFormChanged)
    Q_PROPERTY(bool showShareSheet READ showShareSheet WRITE setShowShareSheet NOTIFY showShareSheetChanged)
    // The navigator's screen name: "Today" until one is followed.
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY currentScreenChanged)
    // The folder the form's file dialog opens in: where the user last picked images from, kept
    // across runs, or the pictures folder at first.
    Q_PROPERTY(QUrl pickerFolder READ pickerFolder NOTIFY pickerFolderChanged)
    // The desktop's input method, whose voice typing (where it has one) the dictate button points
    // to; empty when there is none, and the button then only focuses the editor.
    Q_PROPERTY(QString voiceTypingSource READ voiceTypingSource CONSTANT)

public:
    static constexpr std::chrono::milliseconds kHandOverDelay{220};
    static constexpr auto kInitialScreen = "Today";

    // Reads the draft flag and the queue count from the files, listens for screenshots and starts
    // watching the network. Uses the platform's files, clock, HTTP client, app info and the
    // report facilities (any of them may be missing: that part then does nothing).
    ReportManager(const platform::Platform &platform, ReportConfig config, QObject *parent = nullptr);

    // --- Its sub-objects --------------------------------------------------------------------------
    ScreenshotFlow *screenshotFlow() { return &m_flow; }
    ReportFormState *formState() { return &m_form; }
    ReportOutbox *outbox() { return &m_outbox; }
    ReportToasts *toasts() { return &m_toasts; }
    const ReportStorage &storage() const { return m_storage; }

    // --- Fields -------------------------------------------------------------------------------
    const QList<CapturedScreenshot> &capturedShots() const { return m_flow.capturedShots(); }
    bool showFloatingThumbnail() const { return m_flow.showFloatingThumbnail(); }
    bool showActionSheet() const { return m_flow.showActionSheet(); }
    void setShowActionSheet(bool show) { m_flow.setShowActionSheet(show); }
    bool showReportForm() const { return m_form.showReportForm(); }
    void setShowReportForm(bool show) { m_form.setShowReportForm(show); }
    bool showShareSheet() const { return m_flow.showShareSheet(); }
    void setShowShareSheet(bool show) { m_flow.setShowShareSheet(show); }
    ReportKind formKind() const { return m_form.formKind(); }
    QString formText() const { return m_form.formText(); }
    const QList<CapturedScreenshot> &formScreenshots() const { return m_form.formScreenshots(); }
    bool cameFromActionSheet() const { return m_form.cameFromActionSheet(); }
    bool isSending() const { return m_form.isSending(); }
    const std::optional<ReportToast> &toast() const { return m_toasts.toast(); }
    QString currentScreen() const;
    // The navigator whose screen name every report carries (the app's, for the run).
    void followNavigator(core::Navigator *navigator);
    bool hasDraft() const { return m_form.hasDraft(); }
    int queuedCount() const { return m_outbox.queuedCount(); }
    std::optional<QString> lastSentFolder() const { return m_outbox.lastSentFolder(); }
    core::AppLanguage lastKnownLanguage() const { return m_outbox.lastKnownLanguage(); }
    void setLastKnownLanguage(core::AppLanguage language) { m_outbox.setLastKnownLanguage(language); }
    QString voiceTypingSource() const { return m_platform.appInfo.inputMethod; }
    // The JPEG bytes of a captured or attached shot.
    std::optional<QByteArray> shotJpeg(const QUuid &id) const;

    // --- Toasts and presentation --------------------------------------------------------------
    void showToast(const QString &message, bool isWarning) { m_toasts.show(message, isWarning); }
    void openActionSheet() { m_flow.openActionSheet(); }
    void dismissThumbnail() { m_flow.dismissThumbnail(); }
    void closeActionSheet(bool clearShots) { m_flow.closeActionSheet(clearShots); }
    // The captured images that decode, as JPEG bytes, in order.
    QList<QByteArray> shareImages() const { return m_flow.shareImages(); }

    // --- Capture ------------------------------------------------------------------------------
    void handleScreenshotNotification(const QDateTime &now) { m_flow.handleScreenshotNotification(now); }
    void addCapturedScreenshot(const QByteArray &jpeg, const QDateTime &capturedAt)
    {
        m_flow.addCapturedScreenshot(jpeg, capturedAt);
    }
    void restartThumbnailAutoHide() { m_flow.restartThumbnailAutoHide(); }

    // --- Photos -------------------------------------------------------------------------------
    QCoro::Task<> saveScreenshotsToPhotos(core::AppLanguage language);
    Q_INVOKABLE void startSaveScreenshotsToPhotos(vessora::core::AppLanguages::AppLanguage language);

    // --- The form -----------------------------------------------------------------------------
    Q_INVOKABLE void openReportForm();
    Q_INVOKABLE void backToActionSheet();
    Q_INVOKABLE void resumeDraft();
    void addPickedImage(const QByteArray &bytes) { m_form.addPickedImage(bytes); }
    // The files chosen in the form's picker, read and attached by the form state (see
    // ReportFormState::importPickedFiles). `folder` is the dialog's folder at the pick; it is
    // remembered for the next one.
    Q_INVOKABLE void addPickedFiles(const QList<QUrl> &files, const QUrl &folder = QUrl());
    QUrl pickerFolder() const;
    void removeFormScreenshot(const QString &id) { m_form.removeFormScreenshot(id); }
    QCoro::Task<> sendReport(core::AppLanguage language);
    Q_INVOKABLE void startSendReport(vessora::core::AppLanguages::AppLanguage language);

    // --- Body and upload ----------------------------------------------------------------------
    std::optional<QByteArray> buildPayload(ReportKind kind, const QString &text,
                                           const QList<CapturedScreenshot> &shots, core::AppLanguage language) const;
    QCoro::Task<UploadResult> uploadPayload(QByteArray body) const { return m_outbox.upload(std::move(body)); }

    // --- Draft and queue ----------------------------------------------------------------------
    std::optional<ReportDraft> loadDraft() const { return m_form.loadDraft(); }
    // The form's save action. Refused while a send is running. When the draft cannot be written,
    // the form stays open and a warning shows.
    Q_INVOKABLE void saveDraft(vessora::core::AppLanguages::AppLanguage language);
    void deleteDraft() { m_form.deleteDraft(); }
    // The offline queue is the outbox's (see there).
    bool enqueueReport(const QByteArray &body) { return m_outbox.enqueue(body); }
    void scheduleRetry(core::AppLanguage language) { m_outbox.scheduleRetry(language); }
    QCoro::Task<> flushQueue(core::AppLanguage language) { return m_outbox.flush(language); }
    Q_INVOKABLE void startFlushQueue(vessora::core::AppLanguages::AppLanguage language);
    // The scene became active: the language is remembered and waiting reports are flushed.
    void sceneBecameActive(core::AppLanguage language) { m_outbox.sceneBecameActive(language); }

signals:
    void showFloatingThumbnailChanged();
    void showActionSheetChanged();
    void showReportFormChanged();
    void showShareSheetChanged();
    void currentScreenChanged();
    void pickerFolderChanged();

private:
    void showKeyedToast(const char *key, bool isWarning, core::AppLanguage language);
    QDateTime now() const;
    QCoro::Task<> sleep(std::chrono::milliseconds duration);

    QCoro::Task<> showAfterHandOver(bool form);

    platform::Platform m_platform;
    ReportStorage m_storage;
    ReportToasts m_toasts;
    ReportOutbox m_outbox;
    ReportFormState m_form;
    ScreenshotFlow m_flow;

    QPointer<core::Navigator> m_navigator;
};

} // namespace vessora::reports
