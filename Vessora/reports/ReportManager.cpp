/*
 * The coordinator's out-of-line work: it builds its parts, forwards their visibility signals as
 * its own, and leads the hand-overs between the action sheet and the form, the send and the draft
 * save. The form state holds kind, text and images; the screenshot flow holds the captured shots
 * and the sheets; the outbox decides whether a body was sent, queued or neither. Asynchronous
 * steps are QCoro tasks that the start* methods launch detached for the views. Each task holds a
 * QPointer to this object and stops after a sleep or upload if the object is gone.
 */
#include "reports/ReportManager.h"

#include "platform/Clock.h"
#include "platform/ImagePicker.h"
#include "platform/Preferences.h"
#include "reports/ReportPayload.h"
#include "reports/ReportTasks.h"

#include <QPointer>

namespace vessora::reports {

using core::AppLanguage;
using core::detach;

// Members are built in their declaration order, which this list follows: storage and toasts exist
// before the outbox, form and flow that take references to them, so reordering the declarations
// would hand out references to objects not yet built.
ReportManager::ReportManager(const platform::Platform &platform, ReportConfig config, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_storage(platform.files)
    , m_toasts(platform.clock)
    , m_outbox(platform, std::move(config), m_storage, m_toasts)
    , m_form(platform, m_storage)
    , m_flow(platform, m_form, m_toasts)
{
    // Signal-to-signal connections, so views bound to the coordinator's own properties are
    // notified when the part's value changes.
    connect(&m_form, &ReportFormState::showReportFormChanged, this, &ReportManager::showReportFormChanged);
    connect(&m_flow, &ScreenshotFlow::showFloatingThumbnailChanged, this, &ReportManager::showFloatingThumbnailChanged);
    connect(&m_flow, &ScreenshotFlow::showActionSheetChanged, this, &ReportManager::showActionSheetChanged);
    connect(&m_flow, &ScreenshotFlow::showShareSheetChanged, this, &ReportManager::showShareSheetChanged);
}

// --- Fields -----------------------------------------------------------------------------------

QString ReportManager::currentScreen() const
{
    // With no navigator followed, or once the followed one is destroyed (the QPointer then reads
    // null), the screen is kInitialScreen.
    return m_navigator ? m_navigator->screenName() : QString::fromLatin1(kInitialScreen);
}

void ReportManager::followNavigator(core::Navigator *navigator)
{
    // Following the same navigator again must not add a second connection.
    if (m_navigator == navigator)
        return;
    // Taken before the switch so the signal fires only on a real change: going from no navigator
    // ("Today") to one that also shows "Today" emits nothing.
    const QString before = currentScreen();
    // Drops every connection from the old navigator to this object, not only the screen-name one.
    if (m_navigator)
        disconnect(m_navigator, nullptr, this, nullptr);
    m_navigator = navigator;
    if (m_navigator)
        connect(m_navigator, &core::Navigator::screenNameChanged, this, &ReportManager::currentScreenChanged);
    if (currentScreen() != before)
        emit currentScreenChanged();
}

std::optional<QByteArray> ReportManager::shotJpeg(const QUuid &id) const
{
    // Captured shots are searched before the form's; the first shot with the id wins.
    for (const QList<CapturedScreenshot> *list : {&capturedShots(), &formScreenshots()}) {
        for (const CapturedScreenshot &shot : *list) {
            if (shot.id == id)
                return shot.jpegData;
        }
    }
    return std::nullopt;
}

// --- Helpers ----------------------------------------------------------------------------------

QDateTime ReportManager::now() const
{
    // Time comes from the platform clock, so tests control it.
    return clockNow(m_platform.clock);
}

QCoro::Task<> ReportManager::sleep(std::chrono::milliseconds duration)
{
    return clockSleep(m_platform.clock, duration);
}

void ReportManager::showKeyedToast(const char *key, bool isWarning, AppLanguage language)
{
    m_toasts.showKeyed(key, isWarning, language);
}

// --- Photos -------------------------------------------------------------------------------------

void ReportManager::startSaveScreenshotsToPhotos(AppLanguage language)
{
    // Fire-and-forget: the task runs on without the caller awaiting it.
    detach(saveScreenshotsToPhotos(language));
}

QCoro::Task<> ReportManager::saveScreenshotsToPhotos(AppLanguage language)
{
    // Stored on the outbox, whose network-triggered flushes use it for their toasts.
    setLastKnownLanguage(language);
    return m_flow.saveScreenshotsToPhotos(language);
}

// --- Between the sheets and the form -----------------------------------------------------------

void ReportManager::openReportForm()
{
    // The thumbnail must not auto-hide and the action sheet closes before the form is prepared.
    m_flow.cancelThumbnailAutoHide();
    m_flow.setShowActionSheet(false);
    m_form.setCameFromActionSheet(true);
    m_form.setPickRefusedNames(QString());
    if (const auto draft = loadDraft()) {
        m_form.setFormKind(draft->kind);
        m_form.setFormText(draft->text);
        // Draft images come first, then the captured shots; when the total exceeds kMaxShots the
        // list is cut from its end, so captured shots are the ones dropped.
        QList<CapturedScreenshot> shots = m_form.draftImages(*draft) + capturedShots();
        if (shots.size() > ReportFormState::kMaxShots)
            shots.resize(ReportFormState::kMaxShots);
        m_form.setFormScreenshots(shots);
    } else {
        m_form.setFormKind(ReportKind::bug);
        m_form.setFormText(QString());
        m_form.setFormScreenshots(capturedShots());
    }
    // The form becomes visible only after kHandOverDelay (220 ms) on the platform clock, not in
    // this call.
    detach(showAfterHandOver(true));
}

QCoro::Task<> ReportManager::showAfterHandOver(bool form)
{
    // The object may be destroyed during the sleep; the guard stops the task from touching it
    // afterwards.
    QPointer<ReportManager> self(this);
    co_await sleep(kHandOverDelay);
    if (!self)
        co_return;
    if (form)
        setShowReportForm(true);
    else
        m_flow.setShowActionSheet(true);
}

void ReportManager::backToActionSheet()
{
    setShowReportForm(false);
    // An empty form leaves the earlier captured shots in place instead of clearing them.
    if (!formScreenshots().isEmpty())
        m_flow.setCapturedShots(formScreenshots());
    detach(showAfterHandOver(false));
}

void ReportManager::resumeDraft()
{
    // Unlike openReportForm, this shows only the draft's own images, no captured shots, and opens
    // the form at once without the hand-over delay.
    m_form.setCameFromActionSheet(false);
    m_form.setPickRefusedNames(QString());
    if (const auto draft = loadDraft()) {
        m_form.setFormKind(draft->kind);
        m_form.setFormText(draft->text);
        m_form.setFormScreenshots(m_form.draftImages(*draft));
    } else {
        m_form.setFormKind(ReportKind::bug);
        m_form.setFormText(QString());
        m_form.setFormScreenshots({});
    }
    setShowReportForm(true);
}

namespace {
// Where the user last picked report images from (a folder address).
const QString kPickerFolderPreference = QStringLiteral("report.pickerFolder");
} // namespace

QUrl ReportManager::pickerFolder() const
{
    // Without preferences, or with nothing stored, this is an empty URL; the image picker, when
    // present, turns it into the folder to start in.
    const QUrl remembered = m_platform.preferences
        ? QUrl(m_platform.preferences->value(kPickerFolderPreference).toString())
        : QUrl();
    return m_platform.imagePicker ? m_platform.imagePicker->startFolder(remembered) : remembered;
}

void ReportManager::addPickedFiles(const QList<QUrl> &files, const QUrl &folder)
{
    // Only a valid, non-empty folder is stored.
    if (m_platform.preferences && folder.isValid() && !folder.isEmpty()) {
        // Compared before and after so pickerFolderChanged fires only when the effective folder
        // changes.
        const QUrl before = pickerFolder();
        // Only a convenience: a folder that cannot be stored is quietly not remembered, rather
        // than remembered for this run and gone at the next start.
        platform::storeKept(*m_platform.preferences, kPickerFolderPreference, folder.toString());
        if (pickerFolder() != before)
            emit pickerFolderChanged();
    }
    detach(m_form.importPickedFiles(files));
}

QCoro::Task<> ReportManager::sendReport(AppLanguage language)
{
    setLastKnownLanguage(language);
    // A second send while one runs does nothing.
    if (isSending())
        co_return;
    const QString trimmed = formText().trimmed();
    // Whitespace-only text with no images counts as empty and sends nothing.
    if (trimmed.isEmpty() && formScreenshots().isEmpty())
        co_return;
    // Set before the await so a send started during the upload is refused above.
    m_form.setIsSending(true);
    const auto body = buildPayload(formKind(), trimmed, formScreenshots(), language);
    if (!body) {
        m_form.setIsSending(false);
        co_return;
    }
    QPointer<ReportManager> self(this);
    // The outbox tries one upload and queues the body if that fails.
    const ReportOutbox::Delivery delivery = co_await m_outbox.deliver(*body);
    if (!self)
        co_return;
    if (delivery == ReportOutbox::Delivery::notQueued) {
        // Not delivered and not queued: the form, its images and the draft stay.
        m_form.setIsSending(false);
        showKeyedToast(ReportToasts::kQueueFailed, true, language);
        co_return;
    }
    // Both sent and queued end the report: draft, form and captured shots are cleared and the form
    // closes.
    deleteDraft();
    m_form.setFormText(QString());
    m_form.setFormScreenshots({});
    m_flow.setCapturedShots({});
    setShowReportForm(false);
    if (delivery == ReportOutbox::Delivery::sent) {
        showKeyedToast(ReportToasts::kSent, false, language);
    } else {
        // A queued report shows as a warning and starts the timed retries.
        showKeyedToast(ReportToasts::kQueued, true, language);
        scheduleRetry(language);
    }
    // Cleared last, so no new send can start while the form is being reset.
    m_form.setIsSending(false);
}

void ReportManager::startSendReport(AppLanguage language)
{
    detach(sendReport(language));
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
    // The screen and time are taken when the body is built, not when the form opened.
    input.screen = currentScreen();
    input.createdAt = now();
    input.appInfo = m_platform.appInfo;
    return buildReportPayload(input);
}

// --- Draft and queue ------------------------------------------------------------------------------

void ReportManager::saveDraft(AppLanguage language)
{
    setLastKnownLanguage(language);
    // Saving during a send is refused silently.
    if (isSending())
        return;
    if (const ReportStorage::DraftWrite written = m_form.writeDraft(); written != ReportStorage::DraftWrite::written) {
        // Nothing was saved: the form stays open with everything in it.
        showKeyedToast(written == ReportStorage::DraftWrite::tooLarge ? ReportToasts::kDraftTooLarge
                                                                       : ReportToasts::kDraftFailed,
                       true, language);
        return;
    }
    setShowReportForm(false);
    // After a successful save the captured shots are cleared too, so the thumbnail flow starts
    // empty.
    m_flow.setCapturedShots({});
    showKeyedToast(ReportToasts::kDraftSaved, false, language);
}

void ReportManager::startFlushQueue(AppLanguage language)
{
    // Launched detached; the outbox ignores it while a flush runs, apart from the language.
    detach(flushQueue(language));
}

} // namespace vessora::reports

#include "moc_ReportManager.cpp"
