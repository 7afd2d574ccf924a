/*
 * Derives the root's state from the store and the update manager: the top-level screen, whether
 * the banner, screenshot overlay and error alert show, the locale name and the alert button's
 * text. Each relevant store or update signal reruns refresh(), which recomputes every value and
 * notifies only those that moved. Phase changes from a followed source check for updates or close
 * sheets and lock the store, and they record in the preferences whether the session is active.
 */
#include "core/RootController.h"

#include "platform/Preferences.h"

namespace vessora::core {

const QString RootController::kBrandWord = QStringLiteral("LUMÁE");

RootController::RootController(AppStore &store, UpdateManager &updates, platform::Preferences &preferences,
                               DiagnosticsProvider diagnostics, platform::ScenePhase initialPhase, QObject *parent)
    : QObject(parent)
    , store_(store)
    , updates_(updates)
    , preferences_(preferences)
    , diagnosticsProvider_(std::move(diagnostics))
    , phase_(initialPhase)
{
    // Any of these five store changes reruns the whole of refresh().
    for (auto signal : {&AppStore::readyChanged, &AppStore::lockedChanged, &AppStore::onboardedChanged,
                        &AppStore::languageChanged, &AppStore::errorMessageChanged})
        connect(&store_, signal, this, &RootController::refresh);
    connect(&updates_, &UpdateManager::availableUpdateChanged, this, &RootController::refresh);
    connect(&updates_, &UpdateManager::bannerDismissedChanged, this, &RootController::refresh);
    // Running refresh() once here gives every property its value before anything reads it.
    refresh();
}

void RootController::followScenePhase(platform::ScenePhaseSource *source)
{
    // Only one source drives the phase, so the previous source's connections are dropped first.
    if (phaseSource_)
        disconnect(phaseSource_, nullptr, this, nullptr);
    phaseSource_ = source;
    if (source)
        connect(source, &platform::ScenePhaseSource::phaseChanged, this, &RootController::handleScenePhaseChange);
}

Diagnostics *RootController::diagnostics() const
{
    // A supplied provider wins; without one, the shared diagnostics are used.
    return diagnosticsProvider_ ? diagnosticsProvider_() : Diagnostics::shared();
}

QString RootController::currentDisplayVersion() const
{
    return updates_.currentVersion() + QStringLiteral(" (") + updates_.currentBuild() + QLatin1Char(')');
}

void RootController::refresh()
{
    // The checks run in priority order. A store that is not ready gives Unavailable even when
    // locked, and a locked store gives Lock even when not onboarded. Only a ready, unlocked,
    // onboarded store reaches Home.
    Screen screen = Screen::Onboarding;
    if (!store_.ready())
        screen = Screen::Unavailable;
    else if (store_.locked())
        screen = Screen::Lock;
    else if (store_.onboarded())
        screen = Screen::Home;
    if (screen != screen_) {
        screen_ = screen;
        // Report coordinator: once it exists, the lock screen and onboarding name themselves
        // here ("Lock", "Onboarding") through its currentScreen; home names its own tabs.
        emit screenChanged();
    }

    // The banner needs the Home conditions as well as an available update that was not dismissed.
    const bool banner = store_.ready() && !store_.locked() && store_.onboarded() && updates_.hasAvailableUpdate()
                        && !updates_.bannerDismissed();
    if (banner != showUpdateBanner_) {
        showUpdateBanner_ = banner;
        emit showUpdateBannerChanged();
    }

    const bool overlay = store_.ready() && !store_.locked();
    if (overlay != showScreenshotOverlay_) {
        showScreenshotOverlay_ = overlay;
        emit showScreenshotOverlayChanged();
    }

    // Any language other than en maps to vi.
    const QString locale = store_.language() == AppLanguage::en ? QStringLiteral("en") : QStringLiteral("vi");
    if (locale != localeName_) {
        localeName_ = locale;
        emit localeNameChanged();
    }

    const bool alert = store_.errorMessage().has_value();
    if (alert != showErrorAlert_) {
        showErrorAlert_ = alert;
        emit showErrorAlertChanged();
    }

    // The text is localized again on every refresh, so a language change updates it.
    const QString button = localized(QString::fromLatin1(QT_TRID_NOOP("common.ok")), store_.language());
    if (button != errorAlertButton_) {
        errorAlertButton_ = button;
        emit errorAlertButtonChanged();
    }
}

void RootController::setPhase(platform::ScenePhase phase)
{
    // The cover is read before and after the phase is written, so its signal fires only when the
    // cover flips.
    const bool coverBefore = showPrivacyCover();
    phase_ = phase;
    if (showPrivacyCover() != coverBefore)
        emit showPrivacyCoverChanged();
}

void RootController::handleScenePhaseChange(platform::ScenePhase phase)
{
    setPhase(phase);
    const bool active = phase == platform::ScenePhase::Active;
    if (active) {
        // Report coordinator: once it exists, it first takes the store's language as its
        // lastKnownLanguage and, when reports are queued, a flush of the queue starts here
        // with that language (not awaited).
        updates_.checkOnActivation();
    } else {
        // Leaving the active phase closes the journal sheets, and it locks the store only when a
        // PIN is set.
        store_.setShowLog(false);
        store_.setShowPeriod(false);
        if (store_.hasPIN())
            store_.setLocked(true);
    }
    // The log's first use reads the previous run's value, so it must come before the write.
    diagnostics();
    // The value is true only for the active phase, and it is written and synced on every phase
    // change.
    preferences_.setValue(QString::fromLatin1(kSessionActivePreference), active);
    preferences_.sync();
}

void RootController::contentShown()
{
    // Only the first call runs the launch update check.
    if (contentShown_)
        return;
    contentShown_ = true;
    updates_.checkOnLaunch();
}

void RootController::installUpdate()
{
    // Nothing happens when no update is available.
    if (const auto &release = updates_.availableUpdate())
        updates_.install(*release);
}

void RootController::dismissUpdateBanner()
{
    updates_.dismissBanner();
}

void RootController::dismissErrorAlert()
{
    store_.setErrorMessage(std::nullopt);
}

} // namespace vessora::core
