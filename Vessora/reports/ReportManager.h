#pragma once

// The coordinator of in-app feedback: it notices screenshots and captures the app's own window,
// offers the images in a floating thumbnail, an action sheet and a report form, saves them to the
// pictures or shares them, sends bug and idea reports, keeps the draft and the offline queue of
// reports whose upload failed (flushed on activation, on network return and on a 5/15/45/120 s
// schedule) and shows short toasts.
//
// The work is done by its parts: ScreenshotFlow (capture, the thumbnail and the action and share
// sheets), ReportFormState (the form and its draft), ReportOutbox (upload and the offline queue)
// and ReportToasts. This object owns them, leads the hand-overs between the sheets and the form and
// the send, and offers the views one surface whose properties and signals are the parts'.
//
// The app builds one for the run. Every property notifies only when its value changes. Delays
// (the 8 s thumbnail auto-hide, the 4.2 s toast, the 0.22 s hand-overs, the retries) are sleeps
// of the platform clock, so tests run them in no time. Confined to the main thread.

#include "core/AppLanguage.h"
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

    Q_PROPERTY(vessora::reports::ReportShotsModel *capturedShots READ capturedShotsModel CONSTANT)
    Q_PROPERTY(bool showFloatingThumbnail READ showFloatingThumbnail NOTIFY showFloatingThumbnailChanged)
    // Written false by the views when the user dismisses a sheet.
    Q_PROPERTY(bool showActionSheet READ showActionSheet WRITE setShowActionSheet NOTIFY showActionSheetChanged)
    Q_PROPERTY(bool showReportForm READ showReportForm WRITE setShowReportForm NOTIFY showReportFormChanged)
    Q_PROPERTY(bool showShareSheet READ showShareSheet WRITE setShowShareSheet NOTIFY showShareSheetChanged)
    // "bug" or "idea"; other texts are ignored.
    Q_PROPERTY(QString formKind READ formKindRaw WRITE setFormKindRaw NOTIFY formKindChanged)
    Q_PROPERTY(QString formText READ formText WRITE setFormText NOTIFY formTextChanged)
    Q_PROPERTY(vessora::reports::ReportShotsModel *formScreenshots READ formScreenshotsModel CONSTANT)
    Q_PROPERTY(bool cameFromActionSheet READ cameFromActionSheet NOTIFY cameFromActionSheetChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(bool hasToast READ hasToast NOTIFY toastChanged)
    Q_PROPERTY(QString toastMessage READ toastMessage NOTIFY toastChanged)
    Q_PROPERTY(bool toastIsWarning READ toastIsWarning NOTIFY toastChanged)
    Q_PROPERTY(QString currentScreen READ currentScreen WRITE setCurrentScreen NOTIFY currentScreenChanged)
    Q_PROPERTY(bool hasDraft READ hasDraft NOTIFY hasDraftChanged)
    Q_PROPERTY(int queuedCount READ queuedCount NOTIFY queuedCountChanged)
    Q_PROPERTY(QString lastSentFolder READ lastSentFolderText NOTIFY lastSentFolderChanged)
    Q_PROPERTY(vessora::core::AppLanguages::AppLanguage lastKnownLanguage READ lastKnownLanguage WRITE setLastKnownLanguage NOTIFY lastKnownLanguageChanged)
    // The form's send button: some text beyond white space or an image, and no send running.
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    // Saving a draft is refused while a send is running, so the send cannot delete it afterwards.
    Q_PROPERTY(bool canSaveDraft READ canSaveDraft NOTIFY isSendingChanged)
    // The form's title and placeholder keys for its kind.
    Q_PROPERTY(QString formTitleKey READ formTitleKey NOTIFY formKindChanged)
    Q_PROPERTY(QString formPlaceholderKey READ formPlaceholderKey NOTIFY formKindChanged)
    // The names of the files the last pick refused for their size (empty when none), and the limit.
    Q_PROPERTY(QString pickRefusedNames READ pickRefusedNames NOTIFY pickRefusedNamesChanged)
    Q_PROPERTY(int pickSizeLimitMB READ pickSizeLimitMB CONSTANT)
    // The folder the form's file dialog opens in: where the user last picked images from, kept
    // across runs, or the pictures folder at first.
    Q_PROPERTY(QUrl pickerFolder READ pickerFolder NOTIFY pickerFolderChanged)
    // The desktop's input method, whose voice typing (where it has one) the dictate button points
    // to; empty when there is none, and the button then only focuses the editor.
    Q_PROPERTY(QString voiceTypingSource READ voiceTypingSource CONSTANT)

public:
    static constexpr int kMaxShots = ReportFormState::kMaxShots;
    static constexpr std::chrono::milliseconds kAutoHideDelay = ScreenshotFlow::kAutoHideDelay;
    static constexpr std::chrono::milliseconds kToastDuration = ReportToasts::kDuration;
    static constexpr std::chrono::milliseconds kHandOverDelay{220};
    static constexpr auto kInitialScreen = "Today";

    // Toast keys.
    static constexpr const char *kToastSent = ReportToasts::kSent;
    static constexpr const char *kToastQueued = ReportToasts::kQueued;
    static constexpr const char *kToastQueuedSent = ReportToasts::kQueuedSent;
    static constexpr const char *kToastDraftSaved = ReportToasts::kDraftSaved;
    static constexpr const char *kToastDraftFailed = ReportToasts::kDraftFailed;
    static constexpr const char *kToastQueueFailed = ReportToasts::kQueueFailed;
    static constexpr const char *kToastSavedPhotos = ReportToasts::kSavedPhotos;
    static constexpr const char *kToastPhotosDenied = ReportToasts::kPhotosDenied;

    // Reads the draft flag and the queue count from the files, listens for screenshots and starts
    // watching the network. Uses the platform's files, clock, HTTP client, app info and the
    // report facilities (any of them may be missing: that part then does nothing).
    ReportManager(const platform::Platform &platform, ReportConfig config, QObject *parent = nullptr);

    // The delay before the next timed flush for the first entry's attempts; none from 5 on.
    static std::optional<std::chrono::milliseconds> retryDelay(int attempts) { return ReportOutbox::retryDelay(attempts); }

    // --- Fields -------------------------------------------------------------------------------
    const QList<CapturedScreenshot> &capturedShots() const { return m_flow.capturedShots(); }
    ReportShotsModel *capturedShotsModel() { return m_flow.capturedShotsModel(); }
    bool showFloatingThumbnail() const { return m_flow.showFloatingThumbnail(); }
    bool showActionSheet() const { return m_flow.showActionSheet(); }
    void setShowActionSheet(bool show) { m_flow.setShowActionSheet(show); }
    bool showReportForm() const { return m_form.showReportForm(); }
    void setShowReportForm(bool show) { m_form.setShowReportForm(show); }
    bool showShareSheet() const { return m_flow.showShareSheet(); }
    void setShowShareSheet(bool show) { m_flow.setShowShareSheet(show); }
    ReportKind formKind() const { return m_form.formKind(); }
    void setFormKind(ReportKind kind) { m_form.setFormKind(kind); }
    QString formKindRaw() const { return rawValue(formKind()); }
    void setFormKindRaw(const QString &raw)
    {
        if (const auto kind = reportKindFromRaw(raw))
            setFormKind(*kind);
    }
    QString formText() const { return m_form.formText(); }
    void setFormText(const QString &text) { m_form.setFormText(text); }
    const QList<CapturedScreenshot> &formScreenshots() const { return m_form.formScreenshots(); }
    ReportShotsModel *formScreenshotsModel() { return m_form.formScreenshotsModel(); }
    bool cameFromActionSheet() const { return m_form.cameFromActionSheet(); }
    bool isSending() const { return m_form.isSending(); }
    const std::optional<ReportToast> &toast() const { return m_toasts.toast(); }
    bool hasToast() const { return toast().has_value(); }
    QString toastMessage() const { return toast() ? toast()->message : QString(); }
    bool toastIsWarning() const { return toast() && toast()->isWarning; }
    QString currentScreen() const { return m_currentScreen; }
    void setCurrentScreen(const QString &screen);
    bool hasDraft() const { return m_form.hasDraft(); }
    int queuedCount() const { return m_outbox.queuedCount(); }
    std::optional<QString> lastSentFolder() const { return m_outbox.lastSentFolder(); }
    QString lastSentFolderText() const { return lastSentFolder().value_or(QString()); }
    core::AppLanguage lastKnownLanguage() const { return m_outbox.lastKnownLanguage(); }
    void setLastKnownLanguage(core::AppLanguage language) { m_outbox.setLastKnownLanguage(language); }
    bool canSend() const { return m_form.canSend(); }
    bool canSaveDraft() const { return !isSending(); }
    QString formTitleKey() const { return m_form.formTitleKey(); }
    QString formPlaceholderKey() const { return m_form.formPlaceholderKey(); }
    QString pickRefusedNames() const { return m_form.pickRefusedNames(); }
    static int pickSizeLimitMB() { return ReportFormState::pickSizeLimitMB(); }
    QString voiceTypingSource() const { return m_platform.appInfo.inputMethod; }
    // The JPEG bytes of a captured or attached shot.
    std::optional<QByteArray> shotJpeg(const QUuid &id) const;
    const ReportStorage &storage() const { return m_storage; }
    const ReportUploader &uploader() const { return m_outbox.uploader(); }

    // --- Toasts and presentation --------------------------------------------------------------
    void showToast(const QString &message, bool isWarning) { m_toasts.show(message, isWarning); }
    Q_INVOKABLE void openActionSheet() { m_flow.openActionSheet(); }
    Q_INVOKABLE void dismissThumbnail() { m_flow.dismissThumbnail(); }
    Q_INVOKABLE void closeActionSheet(bool clearShots) { m_flow.closeActionSheet(clearShots); }
    // The action sheet went away by a swipe or a tap outside: unless the form or the share
    // sheet took its place, the captured shots go with it.
    Q_INVOKABLE void actionSheetDismissed() { m_flow.actionSheetDismissed(); }
    // The captured images that decode, as JPEG bytes, in order.
    QList<QByteArray> shareImages() const { return m_flow.shareImages(); }
    // The share sheet's actions on the captured images; the folder is opened after saving.
    Q_INVOKABLE bool copyShotsToClipboard() { return m_flow.copyShotsToClipboard(); }
    Q_INVOKABLE bool saveShotsToFolder() { return m_flow.saveShotsToFolder(); }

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
    // The files chosen in the form's picker (see ReportFormState::importPickedFiles).
    QCoro::Task<> importPickedFiles(QList<QUrl> files) { return m_form.importPickedFiles(std::move(files)); }
    // `folder` is the dialog's folder at the pick; it is remembered for the next one.
    Q_INVOKABLE void addPickedFiles(const QList<QUrl> &files, const QUrl &folder = QUrl());
    QUrl pickerFolder() const;
    Q_INVOKABLE void removeFormScreenshot(const QString &id) { m_form.removeFormScreenshot(id); }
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
    QList<QueuedReport> loadQueue() const { return m_outbox.loadQueue(); }
    bool enqueueReport(const QByteArray &body) { return m_outbox.enqueue(body); }
    bool saveQueue(const QList<QueuedReport> &list) { return m_outbox.saveQueue(list); }
    void scheduleRetry(core::AppLanguage language) { m_outbox.scheduleRetry(language); }
    QCoro::Task<> flushQueue(core::AppLanguage language) { return m_outbox.flush(language); }
    Q_INVOKABLE void startFlushQueue(vessora::core::AppLanguages::AppLanguage language);
    bool isFlushing() const { return m_outbox.isFlushing(); }
    void handlePathUpdate(bool usable) { m_outbox.handlePathUpdate(usable); }
    void sceneBecameActive(core::AppLanguage language) { m_outbox.sceneBecameActive(language); }

signals:
    void showFloatingThumbnailChanged();
    void showActionSheetChanged();
    void showReportFormChanged();
    void showShareSheetChanged();
    void formKindChanged();
    void formTextChanged();
    void cameFromActionSheetChanged();
    void isSendingChanged();
    void toastChanged();
    void currentScreenChanged();
    void hasDraftChanged();
    void queuedCountChanged();
    void lastSentFolderChanged();
    void lastKnownLanguageChanged();
    void canSendChanged();
    void pickRefusedNamesChanged();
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

    QString m_currentScreen = QString::fromLatin1(kInitialScreen);
};

} // namespace vessora::reports
