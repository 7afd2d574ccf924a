/*
 * Turns system screenshot notifications into captured report shots and drives the floating
 * thumbnail, the action sheet and the share sheet around them. A notification passes the capture
 * gate, grabs the key window and downscales it to JPEG. The result then passes the duplicate check
 * before joining the captured list, which keeps at most ReportFormState::kMaxShots and drops the
 * oldest. With the report form open the shot also goes to the form; otherwise the thumbnail shows
 * and hides itself after kAutoHideDelay of focused time. The clipboard, folder, share and photo
 * actions all read the captured list.
 */
#include "reports/ScreenshotFlow.h"

#include "platform/ImageCodec.h"
#include "platform/PhotoLibrary.h"
#include "platform/ScreenshotEvents.h"
#include "platform/ShareSheet.h"
#include "platform/WindowCapture.h"
#include "reports/ReportFormState.h"
#include "reports/ReportTasks.h"
#include "reports/ReportToasts.h"

#include <QPointer>

namespace vessora::reports {

using core::AppLanguage;

ScreenshotFlow::ScreenshotFlow(const platform::Platform &platform, ReportFormState &form, ReportToasts &toasts,
                               QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_form(form)
    , m_toasts(toasts)
{
    if (m_platform.screenshots) {
        // Connections exist only when the platform offers screenshot events; without them no
        // capture starts here and appFocused reads true.
        connect(m_platform.screenshots, &platform::ScreenshotEvents::screenshotTaken, this,
                [this] { handleScreenshotNotification(clockNow(m_platform.clock)); });
        connect(m_platform.screenshots, &platform::ScreenshotEvents::appFocusedChanged, this,
                &ScreenshotFlow::appFocusChanged);
    }
}

void ScreenshotFlow::setCapturedShots(const QList<CapturedScreenshot> &shots)
{
    m_capturedShots.setShots(shots);
}

void ScreenshotFlow::setShowFloatingThumbnail(bool show)
{
    if (m_showFloatingThumbnail == show)
        return;
    m_showFloatingThumbnail = show;
    emit showFloatingThumbnailChanged();
}

void ScreenshotFlow::setShowActionSheet(bool show)
{
    if (m_showActionSheet == show)
        return;
    m_showActionSheet = show;
    emit showActionSheetChanged();
}

void ScreenshotFlow::setShowShareSheet(bool show)
{
    if (m_showShareSheet == show)
        return;
    m_showShareSheet = show;
    emit showShareSheetChanged();
}

// --- Capture ------------------------------------------------------------------------------------

void ScreenshotFlow::handleScreenshotNotification(const QDateTime &at)
{
    // The cooldown is taken before the capture is tried, so a failed capture still blocks the next
    // notification for 1.2 s.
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

void ScreenshotFlow::addCapturedScreenshot(const QByteArray &jpeg, const QDateTime &capturedAt)
{
    // Duplicate bytes within the cooldown are dropped before they take a slot in the list.
    if (!m_captureGate.shouldAccept(jpeg, capturedAt))
        return;
    const CapturedScreenshot shot = CapturedScreenshot::make(jpeg, capturedAt);
    QList<CapturedScreenshot> shots = capturedShots();
    // With kMaxShots already held the oldest goes first, so the list never grows past the limit.
    if (shots.size() >= ReportFormState::kMaxShots)
        shots.removeFirst();
    shots.append(shot);
    setCapturedShots(shots);

    // With the form open, the shot is appended to it as well and no thumbnail is shown.
    if (m_form.showReportForm()) {
        m_form.appendShot(shot);
        return;
    }
    // While the action sheet is open, the shot only joins the list.
    if (m_showActionSheet)
        return;
    setShowFloatingThumbnail(true);
    timeThumbnailWhileFocused();
}

bool ScreenshotFlow::appFocused() const
{
    // No event source means the app counts as focused, so the thumbnail timer always runs.
    return !m_platform.screenshots || m_platform.screenshots->appFocused();
}

void ScreenshotFlow::appFocusChanged()
{
    // A desktop screenshot tool's window takes the focus around the shot, often for longer than
    // the thumbnail's 8 s: the thumbnail waits for the user to come back and then gets its 8 s.
    if (m_showFloatingThumbnail)
        timeThumbnailWhileFocused();
}

void ScreenshotFlow::timeThumbnailWhileFocused()
{
    // Regaining focus starts a fresh full delay with a new generation rather than resuming the old
    // one.
    if (appFocused())
        restartThumbnailAutoHide();
    else
        cancelThumbnailAutoHide();
}

void ScreenshotFlow::restartThumbnailAutoHide()
{
    // Each restart takes a new generation; older sleeps compare against it on waking and stop.
    core::detach(autoHideAfterDelay(++m_autoHideGeneration));
}

QCoro::Task<> ScreenshotFlow::autoHideAfterDelay(quint64 generation)
{
    QPointer<ScreenshotFlow> self(this);
    // The due time is fixed before sleeping so the top-up loop below can measure what remains.
    const QDateTime due = clockNow(m_platform.clock).addMSecs(kAutoHideDelay.count());
    co_await clockSleep(m_platform.clock, kAutoHideDelay);
    if (!self || generation != m_autoHideGeneration)
        co_return;
    // The system timer may wake a little early; the thumbnail still gets its full time. A sleep
    // after which no less time is left (the clock is going, or the wall clock went back) ends it.
    for (qint64 left = clockNow(m_platform.clock).msecsTo(due); left > 0 && m_platform.clock;) {
        co_await clockSleep(m_platform.clock, std::chrono::milliseconds(left));
        if (!self || generation != m_autoHideGeneration)
            co_return;
        const qint64 leftNow = clockNow(m_platform.clock).msecsTo(due);
        // A sleep that did not shrink the remainder ends the wait, and the thumbnail is hidden
        // anyway.
        if (leftNow >= left)
            break;
        left = leftNow;
    }
    // The thumbnail and the shots stay while the action sheet or the form is open.
    if (m_showActionSheet || m_form.showReportForm())
        co_return;
    setShowFloatingThumbnail(false);
    // Hiding also empties the captured list, so the shots go with the thumbnail.
    setCapturedShots({});
}

// --- Sheets -------------------------------------------------------------------------------------

void ScreenshotFlow::openActionSheet()
{
    cancelThumbnailAutoHide();
    // The thumbnail gives way to the sheet, while the captured shots stay for it.
    setShowFloatingThumbnail(false);
    setShowActionSheet(true);
}

void ScreenshotFlow::dismissThumbnail()
{
    cancelThumbnailAutoHide();
    setShowFloatingThumbnail(false);
    setCapturedShots({});
}

void ScreenshotFlow::closeActionSheet(bool clearShots)
{
    setShowActionSheet(false);
    if (clearShots)
        setCapturedShots({});
}

void ScreenshotFlow::actionSheetDismissed()
{
    // The shots are cleared only when neither the report form nor the share sheet is open.
    if (!m_form.showReportForm() && !m_showShareSheet)
        closeActionSheet(true);
    else
        setShowActionSheet(false);
}

QList<QByteArray> ScreenshotFlow::shareImages() const
{
    QList<QByteArray> images;
    for (const CapturedScreenshot &shot : capturedShots()) {
        // Shots whose bytes do not decode are left out, so clipboard, folder and share get only
        // readable images; an empty list is still passed on.
        if (platform::imagecodec::decode(shot.jpegData))
            images.append(shot.jpegData);
    }
    return images;
}

bool ScreenshotFlow::copyShotsToClipboard()
{
    // False without a share service, otherwise whatever copyToClipboard answers.
    return m_platform.share && m_platform.share->copyToClipboard(shareImages());
}

bool ScreenshotFlow::saveShotsToFolder()
{
    if (!m_platform.share)
        return false;
    const QString folder = m_platform.share->saveToFolder(shareImages());
    // An empty folder path counts as failure, and no folder is opened.
    if (folder.isEmpty())
        return false;
    m_platform.share->openFolder(folder);
    return true;
}

QCoro::Task<> ScreenshotFlow::saveScreenshotsToPhotos(AppLanguage language)
{
    // The list is taken once here, so shots captured during the permission prompt are not saved.
    const QList<CapturedScreenshot> shots = capturedShots();
    if (shots.isEmpty())
        co_return;
    // self guards each resume after a co_await, since the flow may be destroyed while the prompt
    // or the save runs.
    QPointer<ScreenshotFlow> self(this);
    platform::PhotoLibrary *photos = m_platform.photos;
    if (!photos) {
        m_toasts.showKeyed(ReportToasts::kPhotosDenied, true, language);
        co_return;
    }
    const platform::PhotoAuthorization status = co_await photos->requestAddAuthorization();
    if (!self)
        co_return;
    // Limited access also counts as permission to add.
    if (status != platform::PhotoAuthorization::Authorized && status != platform::PhotoAuthorization::Limited) {
        m_toasts.showKeyed(ReportToasts::kPhotosDenied, true, language);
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
        // The count of saved shots picks the plural form of the message.
        m_toasts.showKeyedCount(ReportToasts::kSavedPhotos, int(jpegs.size()), false, language);
    } else {
        m_toasts.showKeyed(ReportToasts::kPhotosDenied, true, language);
    }
}

} // namespace vessora::reports

#include "moc_ScreenshotFlow.cpp"
