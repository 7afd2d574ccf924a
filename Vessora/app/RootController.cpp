#include "app/RootController.h"

#include "core/Detach.h"
#include "design/LUMAEAssets.h"
#include "platform/Preferences.h"

#include <QCoreApplication>

namespace vessora::app {

using core::AppLanguage;
using core::AppStore;
using core::Diagnostics;
using core::UpdateManager;

const QString RootController::kBrandWord = design::assets::kBrandWord;

namespace {
// How often a quit that waits for a reminder update looks whether it has ended.
constexpr int kReminderLookIntervalMs = 20;
} // namespace

RootController::RootController(AppStore &store, UpdateManager &updates, core::Navigator &navigator,
                               clinic::ClinicServices *clinic,
                               platform::Preferences &preferences, DiagnosticsProvider diagnostics,
                               platform::ScenePhase initialPhase, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_updates(updates)
    , m_navigator(navigator)
    , m_clinic(clinic)
    , m_preferences(preferences)
    , m_diagnosticsProvider(std::move(diagnostics))
    , m_phase(initialPhase)
{
    for (auto signal : {&AppStore::readyChanged, &AppStore::lockedChanged, &AppStore::onboardedChanged,
                        &AppStore::languageChanged, &AppStore::errorMessageChanged})
        connect(&m_store, signal, this, &RootController::refresh);
    // A clinic change that could not be written is told in the same alert as the journal's.
    if (m_clinic) {
        connect(m_clinic, &clinic::ClinicServices::changeNotStored, this,
                [this](const QString &key) { m_store.setErrorMessageText(core::localized(key, m_store.language())); });
    }
    // A quit that waited for keyring work comes again once it has ended.
    connect(&m_store, &AppStore::keyringBusyChanged, this, [this] {
        if (m_quitAwaitsKeyring && !m_store.keyringBusy()) {
            m_quitAwaitsKeyring = false;
            emit quitRequested();
        }
    });
    // A close that waits for the open sheet goes on once the sheet has closed (saved, or its
    // edits let go), and is dropped when the sheet stays open.
    connect(&m_navigator, &core::Navigator::sheetChanged, this, [this] {
        if (!m_closeAwaitsSheet)
            return;
        m_closeAwaitsSheet = false;
        emit quitRequested();
    });
    connect(&m_navigator, &core::Navigator::sheetKeptOpen, this, [this] { m_closeAwaitsSheet = false; });
    m_reminderWatch.setInterval(kReminderLookIntervalMs);
    connect(&m_reminderWatch, &QTimer::timeout, this, &RootController::lookAtReminderUpdate);
    // Never sooner than said: the notice stays its whole time.
    m_remindersLeftNotice.setSingleShot(true);
    m_remindersLeftNotice.setTimerType(Qt::PreciseTimer);
    m_remindersLeftNotice.setInterval(kRemindersLeftNoticeMs);
    connect(&m_remindersLeftNotice, &QTimer::timeout, this, &RootController::quitRequested);
    connect(&m_store, &AppStore::languageChanged, this, &RootController::finishingRemindersMessageChanged);
    connect(&m_updates, &UpdateManager::availableUpdateChanged, this, &RootController::refresh);
    connect(&m_updates, &UpdateManager::bannerDismissedChanged, this, &RootController::refresh);
    refresh();
    // A run that starts in the foreground is active from here on: a crash from now on must be
    // told by the next run, which only the stored "true" can do.
    if (m_phase == platform::ScenePhase::Active)
        recordSessionActive(true);
    // A quit that does not hide the window first (the quit key) still ends the session cleanly.
    // A run that ends with a reminder update still under way (a quit that did not wait for it,
    // or gave up on it) leaves pending what the profile asks for, with the journal as its last
    // save left it: nothing the user did not touch goes missing until the next start.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            m_store.finishSaves();
            m_store.settleRemindersNow();
            recordSessionActive(false);
        });
}

void RootController::recordSessionActive(bool active)
{
    // A run that does not hold the data folder writes nothing: the session is the other run's.
    if (m_store.openElsewhere())
        return;
    // The log's first use reads the previous run's value, so it must come before the write.
    diagnostics();
    m_preferences.setValue(QString::fromLatin1(kSessionActivePreference), active);
    m_preferences.sync();
}

void RootController::setReportHook(BecameActiveHook becameActive)
{
    m_becameActive = std::move(becameActive);
}

void RootController::followScenePhase(platform::ScenePhaseSource *source)
{
    if (m_phaseSource)
        disconnect(m_phaseSource, nullptr, this, nullptr);
    m_phaseSource = source;
    if (source)
        connect(source, &platform::ScenePhaseSource::phaseChanged, this, &RootController::handleScenePhaseChange);
}

Diagnostics *RootController::diagnostics() const
{
    return m_diagnosticsProvider ? m_diagnosticsProvider() : Diagnostics::shared();
}

QString RootController::currentDisplayVersion() const
{
    return m_updates.currentVersion() + QStringLiteral(" (") + m_updates.currentBuild() + QLatin1Char(')');
}

void RootController::refresh()
{
    using Screen = core::Navigator::Screen;
    Screen screen = Screen::Onboarding;
    if (!m_store.ready())
        screen = Screen::Unavailable;
    else if (m_store.locked())
        screen = Screen::Lock;
    else if (m_store.onboarded())
        screen = Screen::Home;
    m_navigator.setScreen(screen);

    const bool banner = m_store.ready() && !m_store.locked() && m_store.onboarded() && m_updates.hasAvailableUpdate()
                        && !m_updates.bannerDismissed();
    if (banner != m_showUpdateBanner) {
        m_showUpdateBanner = banner;
        emit showUpdateBannerChanged();
    }

    if (const auto &offered = m_updates.availableUpdate(); offered && offered != m_bannerRelease) {
        m_bannerRelease = offered;
        emit bannerReleaseChanged();
    }

    const bool overlay = m_store.ready() && !m_store.locked();
    if (overlay != m_showScreenshotOverlay) {
        m_showScreenshotOverlay = overlay;
        emit showScreenshotOverlayChanged();
    }

    const QString locale = m_store.language() == AppLanguage::en ? QStringLiteral("en") : QStringLiteral("vi");
    if (locale != m_localeName) {
        m_localeName = locale;
        emit localeNameChanged();
    }

    const bool alert = m_store.errorMessage().has_value();
    if (alert != m_showErrorAlert) {
        m_showErrorAlert = alert;
        emit showErrorAlertChanged();
    }

    const auto inLanguage = [this](const char *key) { return core::localized(QString::fromLatin1(key), m_store.language()); };
    const QString button = m_quitHeld ? inLanguage(QT_TRID_NOOP("quit.unsaved.retry")) : inLanguage(QT_TRID_NOOP("common.ok"));
    const QString other = m_quitHeld ? inLanguage(QT_TRID_NOOP("quit.unsaved.discard")) : QString();
    if (button != m_errorAlertButton || other != m_errorAlertOtherButton) {
        m_errorAlertButton = button;
        m_errorAlertOtherButton = other;
        emit errorAlertButtonChanged();
    }
}

void RootController::setQuitHeld(bool held)
{
    if (m_quitHeld == held)
        return;
    m_quitHeld = held;
    emit quitHeldChanged();
    refresh();
}

bool RootController::windowMayClose()
{
    const bool closes = closeMayGoOn();
    if (closes && !m_windowClosed) {
        m_windowClosed = true;
        emit windowClosedChanged();
    }
    return closes;
}

bool RootController::closeMayGoOn()
{
    if (m_store.keyringBusy()) {
        m_quitAwaitsKeyring = true;
        setFinishingReminders(false);
        return false;
    }
    if (m_quitGivenUp)
        return true;
    // Edits the open sheet holds are the user's to save or let go, as when the sheet itself is
    // closed: it asks, and the close comes again once it has closed.
    if (!m_quitSignalled && m_navigator.sheetHoldsEdits()) {
        m_closeAwaitsSheet = true;
        m_navigator.askSheetToClose();
        return false;
    }
    letGoOfUnwritableChange();
    // A quit that comes again while one is held writes the change again.
    if (m_quitHeld)
        core::detach(m_store.retryUnsavedChange());
    // The write under way answers now; a failure puts its error up.
    m_store.finishSaves();
    // Whoever waits for a save hears its answer now rather than after the window has gone: the
    // answer of the write just finished, and that of one which answered a moment before the
    // close, still on its way through the event loop (a reminder switch then starts its update,
    // which the quit waits for below).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::FutureCallOut);
    // The write that just answered may have been refused for its size.
    letGoOfUnwritableChange();
    if (!m_store.hasUnsavedChange()) {
        if (m_quitHeld) {
            setQuitHeld(false);
            dismissErrorAlert();
        }
        // The saves just answered may have started a reminder update (a switch's). A window that
        // closes keeps its last look (the notice, when it was there).
        const bool waits = quitWaitsForReminders();
        if (waits)
            setFinishingReminders(true);
        return !waits;
    }
    setFinishingReminders(false);
    setQuitHeld(true);
    return false;
}

void RootController::quitSignalled()
{
    m_quitSignalled = true;
}

void RootController::letGoOfUnwritableChange()
{
    if (!m_quitSignalled || !m_store.unsavedChangeTooLarge())
        return;
    setQuitHeld(false);
    dismissErrorAlert();
}

void RootController::setFinishingReminders(bool finishing)
{
    if (m_finishingReminders == finishing)
        return;
    m_finishingReminders = finishing;
    emit finishingRemindersChanged();
}

QString RootController::finishingRemindersMessage() const
{
    return core::localized(QString::fromLatin1(m_remindersLeft ? QT_TRID_NOOP("quit.reminders_left")
                                                               : QT_TRID_NOOP("quit.finishing_reminders")),
                           m_store.language());
}

bool RootController::quitWaitsForReminders()
{
    // The wait gave up already: what is left was settled and said.
    if (m_remindersLeft || !m_store.remindersUpdating())
        return false;
    if (!m_reminderWait.isValid()) {
        m_reminderWait.start();
    } else if (m_reminderWait.hasExpired(kQuitWaitsForRemindersMs)) {
        m_store.settleRemindersNow();
        return false;
    }
    m_reminderWatch.start();
    return true;
}

void RootController::leaveReminders()
{
    m_store.settleRemindersNow();
    m_remindersLeft = true;
    emit finishingRemindersMessageChanged();
    m_remindersLeftNotice.start();
}

void RootController::lookAtReminderUpdate()
{
    const bool updating = m_store.remindersUpdating();
    if (updating && !m_reminderWait.hasExpired(kQuitWaitsForRemindersMs))
        return;
    m_reminderWatch.stop();
    if (updating) {
        // The update did not end in time: the app ends without it, and what it leaves pending
        // (what shows while the app is closed, what the next start hands over) is what Settings
        // shows. The system may lack some of it until the next start, which the window says
        // before it goes.
        leaveReminders();
        return;
    }
    // A later quit (should this one be held after all) waits anew for a later update.
    m_reminderWait.invalidate();
    emit quitRequested();
}

QCoro::Task<> RootController::retryAndQuit()
{
    QPointer<RootController> self(this);
    QCoro::Task<bool> retry = m_store.retryUnsavedChange();
    const bool written = co_await std::move(retry);
    // A failure shows the alert again, the quit still held.
    if (self && written && m_quitHeld) {
        setQuitHeld(false);
        emit quitRequested();
    }
}

void RootController::errorAlertClosed(AlertChoice choice)
{
    if (!m_quitHeld) {
        dismissErrorAlert();
        return;
    }
    switch (choice) {
    case AlertChoice::Main:
        // The retry takes the change before the error, which lets it go, is cleared.
        core::detach(retryAndQuit());
        dismissErrorAlert();
        return;
    case AlertChoice::Other:
        m_quitGivenUp = true;
        dismissErrorAlert();
        emit quitRequested();
        return;
    case AlertChoice::Closed:
        // The user stays in the app: a quit signal that came before asked for nothing more.
        m_quitSignalled = false;
        setQuitHeld(false);
        dismissErrorAlert();
        return;
    }
}

void RootController::setPhase(platform::ScenePhase phase)
{
    const bool coverBefore = showPrivacyCover();
    m_phase = phase;
    if (showPrivacyCover() != coverBefore)
        emit showPrivacyCoverChanged();
}

void RootController::handleScenePhaseChange(platform::ScenePhase phase)
{
    setPhase(phase);
    // Without the data folder only the cover follows the phase: there is nothing to lock, flush
    // or check for, and the session belongs to the run that holds the folder.
    if (m_store.openElsewhere())
        return;
    const bool active = phase == platform::ScenePhase::Active;
    if (active) {
        // The report coordinator takes the store's language and flushes its queue (not awaited).
        if (m_becameActive)
            m_becameActive(m_store.language());
        m_updates.checkOnActivation();
    } else {
        // The journal sheets close without their edits, and a close that waited for the log's
        // answer is dropped: the user has not answered.
        m_closeAwaitsSheet = false;
        m_navigator.lowerJournalSheets();
        if (m_store.hasPIN())
            m_store.setLocked(true);
    }
    recordSessionActive(active);
}

void RootController::contentShown()
{
    if (m_contentShown)
        return;
    m_contentShown = true;
    if (!m_store.openElsewhere())
        m_updates.checkOnLaunch();
}

void RootController::installUpdate()
{
    if (const auto &release = m_updates.availableUpdate())
        m_updates.install(*release);
}

void RootController::dismissUpdateBanner()
{
    m_updates.dismissBanner();
}

void RootController::dismissErrorAlert()
{
    m_store.setErrorMessage(std::nullopt);
}

} // namespace vessora::app

#include "moc_RootController.cpp"
