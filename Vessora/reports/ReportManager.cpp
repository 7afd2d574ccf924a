#include "reports/ReportManager.h"

#include "platform/Clock.h"
#include "platform/ImageCodec.h"
#include "platform/ImagePicker.h"
#include "platform/PhotoLibrary.h"
#include "platform/ScreenshotEvents.h"
#include "platform/ShareSheet.h"
#include "platform/WindowCapture.h"
#include "reports/ReportPayload.h"
#include "reports/ReportTasks.h"

#include <QPointer>

namespace vessora::reports {

using core::AppLanguage;

ReportManager::ReportManager(const platform::Platform &platform, ReportConfig config, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_storage(platform.files)
    , m_toasts(platform.clock)
    , m_outbox(platform, std::move(config), m_storage, m_toasts)
{
    m_hasDraft = m_storage.draftExists();

    connect(&m_formScreenshots, &ReportShotsModel::countChanged, this, &ReportManager::updateCanSend);
    if (m_platform.screenshots) {
        connect(m_platform.screenshots, &platform::ScreenshotEvents::screenshotTaken, this,
                [this] { handleScreenshotNotification(now()); });
    }
    connect(&m_toasts, &ReportToasts::toastChanged, this, &ReportManager::toastChanged);
    connect(&m_outbox, &ReportOutbox::queuedCountChanged, this, &ReportManager::queuedCountChanged);
    connect(&m_outbox, &ReportOutbox::lastSentFolderChanged, this, &ReportManager::lastSentFolderChanged);
    connect(&m_outbox, &ReportOutbox::lastKnownLanguageChanged, this, &ReportManager::lastKnownLanguageChanged);
}

// --- Fields -----------------------------------------------------------------------------------

void ReportManager::setCapturedShots(const QList<CapturedScreenshot> &shots)
{
    m_capturedShots.setShots(shots);
}

void ReportManager::setFormScreenshots(const QList<CapturedScreenshot> &shots)
{
    m_formScreenshots.setShots(shots);
}

void ReportManager::setShowFloatingThumbnail(bool show)
{
    if (m_showFloatingThumbnail == show)
        return;
    m_showFloatingThumbnail = show;
    emit showFloatingThumbnailChanged();
}

void ReportManager::setShowActionSheet(bool show)
{
    if (m_showActionSheet == show)
        return;
    m_showActionSheet = show;
    emit showActionSheetChanged();
}

void ReportManager::setShowReportForm(bool show)
{
    if (m_showReportForm == show)
        return;
    m_showReportForm = show;
    emit showReportFormChanged();
}

void ReportManager::setShowShareSheet(bool show)
{
    if (m_showShareSheet == show)
        return;
    m_showShareSheet = show;
    emit showShareSheetChanged();
}

void ReportManager::setFormKind(ReportKind kind)
{
    if (m_formKind == kind)
        return;
    m_formKind = kind;
    emit formKindChanged();
}

void ReportManager::setFormKindRaw(const QString &raw)
{
    if (const auto kind = reportKindFromRaw(raw))
        setFormKind(*kind);
}

void ReportManager::setFormText(const QString &text)
{
    if (m_formText == text)
        return;
    m_formText = text;
    emit formTextChanged();
    updateCanSend();
}

void ReportManager::setCameFromActionSheet(bool value)
{
    if (m_cameFromActionSheet == value)
        return;
    m_cameFromActionSheet = value;
    emit cameFromActionSheetChanged();
}

void ReportManager::setIsSending(bool sending)
{
    if (m_isSending == sending)
        return;
    m_isSending = sending;
    emit isSendingChanged();
    updateCanSend();
}

void ReportManager::setCurrentScreen(const QString &screen)
{
    if (m_currentScreen == screen)
        return;
    m_currentScreen = screen;
    emit currentScreenChanged();
}

void ReportManager::setHasDraft(bool value)
{
    if (m_hasDraft == value)
        return;
    m_hasDraft = value;
    emit hasDraftChanged();
}

bool ReportManager::canSend() const
{
    return !m_isSending && (!m_formText.trimmed().isEmpty() || !formScreenshots().isEmpty());
}

QString ReportManager::formTitleKey() const
{
    return m_formKind == ReportKind::idea ? QStringLiteral("report.form.title_idea") : QStringLiteral("report.form.title_bug");
}

QString ReportManager::formPlaceholderKey() const
{
    return m_formKind == ReportKind::idea ? QStringLiteral("report.placeholder.idea") : QStringLiteral("report.placeholder.bug");
}

std::optional<QByteArray> ReportManager::shotJpeg(const QUuid &id) const
{
    for (const QList<CapturedScreenshot> *list : {&capturedShots(), &formScreenshots()}) {
        for (const CapturedScreenshot &shot : *list) {
            if (shot.id == id)
                return shot.jpegData;
        }
    }
    return std::nullopt;
}

void ReportManager::updateCanSend()
{
    const bool value = canSend();
    if (m_canSend == value)
        return;
    m_canSend = value;
    emit canSendChanged();
}

// --- Helpers ----------------------------------------------------------------------------------

QDateTime ReportManager::now() const
{
    return clockNow(m_platform.clock);
}

QCoro::Task<> ReportManager::sleep(std::chrono::milliseconds duration)
{
    return clockSleep(m_platform.clock, duration);
}

void ReportManager::detach(QCoro::Task<> &&task)
{
    detachTask(this, std::move(task));
}

void ReportManager::showKeyedToast(const char *key, bool isWarning, AppLanguage language)
{
    m_toasts.showKeyed(key, isWarning, language);
}

QList<CapturedScreenshot> ReportManager::draftImages(const ReportDraft &draft) const
{
    QList<CapturedScreenshot> images;
    for (const QString &text : draft.screenshotsBase64) {
        const auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (bytes && !bytes.decoded.isEmpty())
            images.append(CapturedScreenshot::make(bytes.decoded, now()));
    }
    return images;
}

// --- Toasts and presentation --------------------------------------------------------------------

void ReportManager::openActionSheet()
{
    ++m_autoHideGeneration;
    setShowFloatingThumbnail(false);
    setShowActionSheet(true);
}

void ReportManager::dismissThumbnail()
{
    ++m_autoHideGeneration;
    setShowFloatingThumbnail(false);
    setCapturedShots({});
}

void ReportManager::closeActionSheet(bool clearShots)
{
    setShowActionSheet(false);
    if (clearShots)
        setCapturedShots({});
}

void ReportManager::actionSheetDismissed()
{
    if (!m_showReportForm && !m_showShareSheet)
        closeActionSheet(true);
    else
        setShowActionSheet(false);
}

QList<QByteArray> ReportManager::shareImages() const
{
    QList<QByteArray> images;
    for (const CapturedScreenshot &shot : capturedShots()) {
        if (platform::imagecodec::decode(shot.jpegData))
            images.append(shot.jpegData);
    }
    return images;
}

bool ReportManager::copyShotsToClipboard()
{
    return m_platform.share && m_platform.share->copyToClipboard(shareImages());
}

bool ReportManager::saveShotsToFolder()
{
    if (!m_platform.share)
        return false;
    const QString folder = m_platform.share->saveToFolder(shareImages());
    if (folder.isEmpty())
        return false;
    m_platform.share->openFolder(folder);
    return true;
}

// --- Capture ------------------------------------------------------------------------------------

void ReportManager::handleScreenshotNotification(const QDateTime &at)
{
    if (!m_captureGate.shouldCapture(at))
        return;
    if (!m_platform.windowCapture)
        return;
    const QImage image = m_platform.windowCapture->captureKeyWindow();
    if (image.isNull())
        return;
    const auto jpeg = platform::imagecodec::downscaledJPEG(image);
    if (!jpeg)
        return;
    addCapturedScreenshot(*jpeg, at);
}

void ReportManager::addCapturedScreenshot(const QByteArray &jpeg, const QDateTime &capturedAt)
{
    if (!m_captureGate.shouldAccept(jpeg, capturedAt))
        return;
    const CapturedScreenshot shot = CapturedScreenshot::make(jpeg, capturedAt);
    QList<CapturedScreenshot> shots = capturedShots();
    if (shots.size() >= kMaxShots)
        shots.removeFirst();
    shots.append(shot);
    setCapturedShots(shots);

    if (m_showReportForm) {
        if (formScreenshots().size() < kMaxShots)
            setFormScreenshots(formScreenshots() + QList<CapturedScreenshot>{shot});
        return;
    }
    if (m_showActionSheet)
        return;
    setShowFloatingThumbnail(true);
    restartThumbnailAutoHide();
}

void ReportManager::restartThumbnailAutoHide()
{
    detach(autoHideAfterDelay(++m_autoHideGeneration));
}

QCoro::Task<> ReportManager::autoHideAfterDelay(quint64 generation)
{
    QPointer<ReportManager> self(this);
    co_await sleep(kAutoHideDelay);
    if (!self || generation != m_autoHideGeneration)
        co_return;
    if (m_showActionSheet || m_showReportForm)
        co_return;
    setShowFloatingThumbnail(false);
    setCapturedShots({});
}

// --- Photos -------------------------------------------------------------------------------------

QCoro::Task<> ReportManager::saveScreenshotsToPhotos(AppLanguage language)
{
    setLastKnownLanguage(language);
    const QList<CapturedScreenshot> shots = capturedShots();
    if (shots.isEmpty())
        co_return;
    QPointer<ReportManager> self(this);
    platform::PhotoLibrary *photos = m_platform.photos;
    if (!photos) {
        showKeyedToast(kToastPhotosDenied, true, language);
        co_return;
    }
    const platform::PhotoAuthorization status = co_await photos->requestAddAuthorization();
    if (!self)
        co_return;
    if (status != platform::PhotoAuthorization::Authorized && status != platform::PhotoAuthorization::Limited) {
        showKeyedToast(kToastPhotosDenied, true, language);
        co_return;
    }
    QList<QByteArray> jpegs;
    for (const CapturedScreenshot &shot : shots)
        jpegs.append(shot.jpegData);
    const bool saved = co_await photos->saveJpegs(jpegs);
    if (!self)
        co_return;
    if (saved) {
        closeActionSheet(true);
        showKeyedToast(kToastSavedPhotos, false, language);
    } else {
        showKeyedToast(kToastPhotosDenied, true, language);
    }
}

void ReportManager::startSaveScreenshotsToPhotos(const QString &language)
{
    detach(saveScreenshotsToPhotos(languageFromRaw(language)));
}

// --- The form -----------------------------------------------------------------------------------

void ReportManager::openReportForm()
{
    ++m_autoHideGeneration;
    setShowActionSheet(false);
    setCameFromActionSheet(true);
    setPickRefusedNames(QString());
    if (const auto draft = loadDraft()) {
        setFormKind(draft->kind);
        setFormText(draft->text);
        QList<CapturedScreenshot> shots = draftImages(*draft) + capturedShots();
        if (shots.size() > kMaxShots)
            shots.resize(kMaxShots);
        setFormScreenshots(shots);
    } else {
        setFormKind(ReportKind::bug);
        setFormText(QString());
        setFormScreenshots(capturedShots());
    }
    detach(showAfterHandOver(true));
}

QCoro::Task<> ReportManager::showAfterHandOver(bool form)
{
    QPointer<ReportManager> self(this);
    co_await sleep(kHandOverDelay);
    if (!self)
        co_return;
    if (form)
        setShowReportForm(true);
    else
        setShowActionSheet(true);
}

void ReportManager::backToActionSheet()
{
    setShowReportForm(false);
    if (!formScreenshots().isEmpty())
        setCapturedShots(formScreenshots());
    detach(showAfterHandOver(false));
}

void ReportManager::resumeDraft()
{
    setCameFromActionSheet(false);
    setPickRefusedNames(QString());
    if (const auto draft = loadDraft()) {
        setFormKind(draft->kind);
        setFormText(draft->text);
        setFormScreenshots(draftImages(*draft));
    } else {
        setFormKind(ReportKind::bug);
        setFormText(QString());
        setFormScreenshots({});
    }
    setShowReportForm(true);
}

void ReportManager::addPickedImage(const QByteArray &bytes)
{
    if (formScreenshots().size() >= kMaxShots)
        return;
    if (const auto jpeg = platform::imagecodec::downscaledJPEGFromData(bytes))
        attachPickedJpeg(*jpeg);
}

void ReportManager::attachPickedJpeg(const QByteArray &jpeg)
{
    if (formScreenshots().size() >= kMaxShots)
        return;
    setFormScreenshots(formScreenshots() + QList<CapturedScreenshot>{CapturedScreenshot::make(jpeg, now())});
}

int ReportManager::pickSizeLimitMB()
{
    return int(platform::ImagePicker::kMaxFileBytes / (1024 * 1024));
}

void ReportManager::setPickRefusedNames(const QString &names)
{
    if (m_pickRefusedNames == names)
        return;
    m_pickRefusedNames = names;
    emit pickRefusedNamesChanged();
}

QCoro::Task<> ReportManager::importPickedFiles(QList<QUrl> files)
{
    if (!m_platform.imagePicker)
        co_return;
    QPointer<ReportManager> self(this);
    setPickRefusedNames(QString());
    const platform::PickedImages picked = co_await m_platform.imagePicker->load(std::move(files));
    if (!self)
        co_return;
    setPickRefusedNames(picked.tooLarge.join(QStringLiteral(", ")));
    for (const QByteArray &bytes : picked.images) {
        if (formScreenshots().size() >= kMaxShots)
            co_return;
        const auto jpeg = co_await platform::imagecodec::downscaledJPEGFromDataInBackground(bytes);
        if (!self)
            co_return;
        if (jpeg)
            attachPickedJpeg(*jpeg);
    }
}

void ReportManager::addPickedFiles(const QList<QUrl> &files)
{
    detach(importPickedFiles(files));
}

void ReportManager::removeFormScreenshot(const QString &id)
{
    const QUuid uuid = QUuid::fromString(id);
    QList<CapturedScreenshot> shots = formScreenshots();
    shots.removeIf([&](const CapturedScreenshot &shot) { return shot.id == uuid; });
    setFormScreenshots(shots);
}

QCoro::Task<> ReportManager::sendReport(AppLanguage language)
{
    setLastKnownLanguage(language);
    if (m_isSending)
        co_return;
    const QString trimmed = m_formText.trimmed();
    if (trimmed.isEmpty() && formScreenshots().isEmpty())
        co_return;
    setIsSending(true);
    const auto body = buildPayload(m_formKind, trimmed, formScreenshots(), language);
    if (!body) {
        setIsSending(false);
        co_return;
    }
    QPointer<ReportManager> self(this);
    const ReportOutbox::Delivery delivery = co_await m_outbox.deliver(*body);
    if (!self)
        co_return;
    if (delivery == ReportOutbox::Delivery::notQueued) {
        // Not delivered and not queued: the form, its images and the draft stay.
        setIsSending(false);
        showKeyedToast(kToastQueueFailed, true, language);
        co_return;
    }
    deleteDraft();
    setFormText(QString());
    setFormScreenshots({});
    setCapturedShots({});
    setShowReportForm(false);
    if (delivery == ReportOutbox::Delivery::sent) {
        showKeyedToast(kToastSent, false, language);
    } else {
        showKeyedToast(kToastQueued, true, language);
        scheduleRetry(language);
    }
    setIsSending(false);
}

void ReportManager::startSendReport(const QString &language)
{
    detach(sendReport(languageFromRaw(language)));
}

// --- Body and upload ------------------------------------------------------------------------------

std::optional<QByteArray> ReportManager::buildPayload(ReportKind kind, const QString &text,
                                                      const QList<CapturedScreenshot> &shots, AppLanguage language) const
{
    ReportPayloadInput input;
    input.kind = kind;
    input.text = text;
    input.screenshots = shots;
    input.language = language;
    input.screen = m_currentScreen;
    input.createdAt = now();
    input.appInfo = m_platform.appInfo;
    return buildReportPayload(input);
}

// --- Draft and queue ------------------------------------------------------------------------------

void ReportManager::saveDraft(const QString &language)
{
    saveDraft(languageFromRaw(language));
}

void ReportManager::saveDraft(AppLanguage language)
{
    setLastKnownLanguage(language);
    if (m_isSending)
        return;
    ReportDraft draft;
    draft.kind = m_formKind;
    draft.text = m_formText;
    for (const CapturedScreenshot &shot : formScreenshots())
        draft.screenshotsBase64.append(QString::fromLatin1(shot.jpegData.toBase64()));
    if (!m_storage.writeDraft(draft)) {
        // Nothing was saved: the form stays open with everything in it.
        showKeyedToast(kToastDraftFailed, true, language);
        return;
    }
    setHasDraft(true);
    setShowReportForm(false);
    setCapturedShots({});
    showKeyedToast(kToastDraftSaved, false, language);
}

void ReportManager::deleteDraft()
{
    m_storage.deleteDraft();
    setHasDraft(m_storage.draftExists());
}

void ReportManager::startFlushQueue(const QString &language)
{
    detach(flushQueue(languageFromRaw(language)));
}

} // namespace vessora::reports
