#pragma once

// The logic behind the root view of the app's window: which top-level screen shows (unavailable,
// lock, home or onboarding, told to the navigator), whether the update banner, the screenshot overlay and the privacy
// cover are laid over it, the one error alert, and what happens on every change of the scene
// phase (lock on leaving the foreground, update checks on returning, the "session-active"
// preference from which the next run tells an interrupted session).
//
// The app builds one for the run, after the journal store and the update checker. Every
// property notifies only when its value changes. Confined to the main thread.

#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Navigator.h"
#include "core/Diagnostics.h"
#include "core/UpdateManager.h"
#include "platform/ScenePhase.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>

namespace vessora::platform {
class Preferences;
}

namespace vessora::app {

class RootController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app creates the one RootController")
    Q_PROPERTY(vessora::core::AppStore *store READ store CONSTANT)
    Q_PROPERTY(vessora::core::UpdateManager *updates READ updates CONSTANT)
    // The run's navigator, which every screen below the root is handed.
    Q_PROPERTY(vessora::core::Navigator *navigator READ navigator CONSTANT)
    // The run's clinic facade, which the home shell shows (none where no home shell is built).
    Q_PROPERTY(vessora::clinic::ClinicServices *clinic READ clinic CONSTANT)
    // The shared diagnostics log, obtained on first read.
    Q_PROPERTY(vessora::core::Diagnostics *diagnostics READ diagnostics CONSTANT)
    Q_PROPERTY(bool showUpdateBanner READ showUpdateBanner NOTIFY showUpdateBannerChanged)
    // The release the update banner shows: the last one offered, kept after the offer ends so
    // the leaving banner keeps its texts. Empty before the first offer.
    Q_PROPERTY(vessora::core::OTAReleaseInfo bannerRelease READ bannerRelease NOTIFY bannerReleaseChanged)
    Q_PROPERTY(bool showScreenshotOverlay READ showScreenshotOverlay NOTIFY showScreenshotOverlayChanged)
    // True whenever the scene is not active: the privacy cover lies over everything.
    Q_PROPERTY(bool showPrivacyCover READ showPrivacyCover NOTIFY showPrivacyCoverChanged)
    // "1.4 (27)": the running version and build, as the update banner shows them.
    Q_PROPERTY(QString currentDisplayVersion READ currentDisplayVersion CONSTANT)
    // The locale name of every screen below the root: "en" for English, otherwise "vi".
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeNameChanged)
    Q_PROPERTY(bool showErrorAlert READ showErrorAlert NOTIFY showErrorAlertChanged)
    // The alert's title: the brand word, the same in every language.
    Q_PROPERTY(QString errorAlertTitle READ errorAlertTitle CONSTANT)
    // The alert's button: "common.ok" in the store's language; while a quit is held, the retry.
    Q_PROPERTY(QString errorAlertButton READ errorAlertButton NOTIFY errorAlertButtonChanged)
    // The alert's second button, empty when it has none: while a quit is held, the quit that
    // gives up the change.
    Q_PROPERTY(QString errorAlertOtherButton READ errorAlertOtherButton NOTIFY errorAlertButtonChanged)
    // A quit found the last journal save failed: the window stays, with the alert, until the
    // user tries again or quits without the change.
    Q_PROPERTY(bool quitHeld READ quitHeld NOTIFY quitHeldChanged)
    // A quit waits for the reminder update under way: the window says it is finishing the
    // reminders and takes no new work until the quit goes on.
    Q_PROPERTY(bool finishingReminders READ finishingReminders NOTIFY finishingRemindersChanged)
    // The window's close was let through: the run is on its way out, and no tap or key reaches
    // the screens any more (one already queued behind the close included), so no change starts
    // that the quit would cut off before its reminders are made to match it.
    Q_PROPERTY(bool windowClosed READ windowClosed NOTIFY windowClosedChanged)
    // What the window says meanwhile, in the store's language: that it finishes the reminders,
    // and once the wait gave up, what is left (the next start completes the reminders).
    Q_PROPERTY(QString finishingRemindersMessage READ finishingRemindersMessage NOTIFY finishingRemindersMessageChanged)
    // The wait for the reminder update gave up: the window says what is left, and goes
    // kRemindersLeftNoticeMs later.
    Q_PROPERTY(bool remindersLeft READ remindersLeft NOTIFY finishingRemindersMessageChanged)

public:
    using DiagnosticsProvider = std::function<core::Diagnostics *()>;

    static constexpr auto kSessionActivePreference = "session-active";
    // How long a quit waits at most for a reminder update under way (about one call of the
    // service manager's that does not answer); past it the quit goes on, and the next start
    // finishes the update.
    static constexpr int kQuitWaitsForRemindersMs = 25000;
    // How long the window, once that wait gave up, says what is left before it goes.
    static constexpr int kRemindersLeftNoticeMs = 5000;
    static const QString kBrandWord;

    // `diagnostics` hands out the run's shared log (the app passes Diagnostics::shared); it is
    // asked only when the log is needed, so its first use reads the previous run's
    // "session-active" before this run writes one. `initialPhase` is the scene's phase now;
    // only later changes run the scene-phase handler, but a start in the active phase obtains
    // the log and writes "session-active" true at once. The application's quit writes it false.
    // `clinic` is the run's clinic facade, handed on to every home shell the root builds. The
    // root's screen is told to `navigator`, which names the lock screen and onboarding.
    RootController(core::AppStore &store, core::UpdateManager &updates, core::Navigator &navigator,
                   clinic::ClinicServices *clinic,
                   platform::Preferences &preferences, DiagnosticsProvider diagnostics,
                   platform::ScenePhase initialPhase = platform::ScenePhase::Active, QObject *parent = nullptr);

    // Runs the scene-phase handler on every change the source tells.
    void followScenePhase(platform::ScenePhaseSource *source);

    // The hand-off to the report coordinator, which the core does not know: it gets the store's
    // language each time the scene becomes active, before the update check.
    using BecameActiveHook = std::function<void(core::AppLanguage language)>;
    void setReportHook(BecameActiveHook becameActive);

    core::AppStore *store() const { return &m_store; }
    core::UpdateManager *updates() const { return &m_updates; }
    core::Navigator *navigator() const { return &m_navigator; }
    clinic::ClinicServices *clinic() const { return m_clinic; }
    core::Diagnostics *diagnostics() const;

    bool showUpdateBanner() const { return m_showUpdateBanner; }
    core::OTAReleaseInfo bannerRelease() const { return m_bannerRelease.value_or(core::OTAReleaseInfo()); }
    bool showScreenshotOverlay() const { return m_showScreenshotOverlay; }
    bool showPrivacyCover() const { return m_phase != platform::ScenePhase::Active; }
    platform::ScenePhase phase() const { return m_phase; }
    QString currentDisplayVersion() const;
    QString localeName() const { return m_localeName; }
    bool showErrorAlert() const { return m_showErrorAlert; }
    QString errorAlertTitle() const { return kBrandWord; }
    QString errorAlertButton() const { return m_errorAlertButton; }
    QString errorAlertOtherButton() const { return m_errorAlertOtherButton; }
    bool quitHeld() const { return m_quitHeld; }
    bool finishingReminders() const { return m_finishingReminders; }
    bool windowClosed() const { return m_windowClosed; }
    QString finishingRemindersMessage() const;
    bool remindersLeft() const { return m_remindersLeft; }

    // The handler of a scene-phase change, in this order: on becoming active, a background
    // update check; on leaving it, the navigator's log and period sheets close and the store locks
    // when a PIN is set. Then the shared diagnostics log is obtained, and only after that
    // "session-active" is written (true exactly when the new phase is active).
    void handleScenePhaseChange(platform::ScenePhase phase);

    // The root content was shown: the first call starts the launch update check.
    Q_INVOKABLE void contentShown();
    // The banner's actions: install the offered release, or hide the banner until the next check.
    Q_INVOKABLE void installUpdate();
    Q_INVOKABLE void dismissUpdateBanner();
    // The alert was dismissed, by its button or otherwise: the error and its key are cleared.
    Q_INVOKABLE void dismissErrorAlert();
    // How the alert closed: its main button, its other button, or otherwise (Escape). While a
    // quit is held the main button writes the change again and quits once it is written, the
    // other one quits without it, and Escape stays in the app (the change stays undone); in
    // every case the error is cleared. Without a held quit each is a dismissal.
    enum class AlertChoice { Closed, Main, Other };
    Q_ENUM(AlertChoice)
    Q_INVOKABLE void errorAlertClosed(vessora::app::RootController::AlertChoice choice);

    // Asked before the window closes, for any quit (the window's close button, the quit key, a
    // quit signal, the end of the session). While the store's keyring work runs (a PIN being
    // stored, an unlock, onboarding) it answers false and the quit comes again (quitRequested)
    // once that work has ended. While the open sheet holds edits that were never saved (the
    // navigator's sheetHoldsEdits) it answers false and the sheet asks the user as its own close
    // does: once the sheet has closed (its edits saved, or let go) the quit comes again, and a
    // sheet that stays open (the user keeps on editing, or the save was refused) keeps the window;
    // a quit signal cannot wait for an answer and does not ask. Otherwise it waits for the journal save under way, and answers
    // false, holding the quit, when the last save failed and the user has not moved on since; a
    // later quit while one is held writes the change again first (the disk may have room by
    // now) and goes on when that write succeeds. Last, while a reminder update is under way (a
    // switch or Apply a moment ago, however soon the close follows it: the answer of a save that
    // has just been written reaches the switch first, so the update it starts counts; the
    // service manager still answering) it answers false and
    // the quit comes again once the update has ended, or kQuitWaitsForRemindersMs after the
    // quit that began the wait, whichever comes first (finishingReminders meanwhile); a wait
    // that runs out first makes the pending reminders what the profile asks for at once
    // (AppStore::settleRemindersNow), says what is left (remindersLeft) and quits
    // kRemindersLeftNoticeMs later. A quit that a quit signal asked for (quitSignalled) is not
    // held by a change refused as too large: that change is let go, and the quit goes on.
    Q_INVOKABLE bool windowMayClose();
    // A quit signal (kill, a logout, a shutdown) asks the run to end; told before the quit it
    // starts. A change the journal refused as too large was never acknowledged and can never be
    // written: from now on it holds no quit, and is let go. A close of the window alone still
    // holds the quit with the alert's choices; choosing to stay (Escape) forgets the signal.
    void quitSignalled();

signals:
    void showUpdateBannerChanged();
    void bannerReleaseChanged();
    void showScreenshotOverlayChanged();
    void showPrivacyCoverChanged();
    void localeNameChanged();
    void showErrorAlertChanged();
    void errorAlertButtonChanged();
    void quitHeldChanged();
    void finishingRemindersChanged();
    void windowClosedChanged();
    void finishingRemindersMessageChanged();
    // The user chose to quit after all (with the change written, or without it), or a quit that
    // waited for keyring work goes on: the app quits.
    void quitRequested();

private:
    void refresh();
    void setPhase(platform::ScenePhase phase);
    // Obtains the shared log (which reads the previous run's value), then writes and syncs
    // "session-active".
    void recordSessionActive(bool active);
    void setQuitHeld(bool held);
    QCoro::Task<> retryAndQuit();
    // Whether the quit is to wait for the reminder update under way; starts the wait.
    bool quitWaitsForReminders();
    void lookAtReminderUpdate();
    void setFinishingReminders(bool finishing);
    // The wait gave up: the pending reminders are settled, the window says what is left, and
    // the quit comes a little later.
    void leaveReminders();
    // After a quit signal, lets go of a change that can never be written (and of its alert).
    void letGoOfUnwritableChange();
    // Whether the window may close now (windowMayClose without its last step).
    bool closeMayGoOn();

    core::AppStore &m_store;
    core::UpdateManager &m_updates;
    core::Navigator &m_navigator;
    QPointer<clinic::ClinicServices> m_clinic;
    platform::Preferences &m_preferences;
    DiagnosticsProvider m_diagnosticsProvider;
    QPointer<platform::ScenePhaseSource> m_phaseSource;

    platform::ScenePhase m_phase;
    std::optional<core::OTAReleaseInfo> m_bannerRelease;
    bool m_showUpdateBanner = false;
    bool m_showScreenshotOverlay = false;
    QString m_localeName;
    bool m_showErrorAlert = false;
    QString m_errorAlertButton;
    QString m_errorAlertOtherButton;
    bool m_quitHeld = false;
    bool m_quitGivenUp = false; // the user chose to quit without the change
    bool m_quitAwaitsKeyring = false; // a quit waits for the store's keyring work
    bool m_quitSignalled = false; // a quit signal asked the run to end
    bool m_closeAwaitsSheet = false; // a close waits for the open sheet's answer
    bool m_finishingReminders = false;
    bool m_windowClosed = false;
    // A quit waits for a reminder update: since when, and the look every little while whether
    // it has ended.
    QElapsedTimer m_reminderWait;
    QTimer m_reminderWatch;
    bool m_remindersLeft = false;
    QTimer m_remindersLeftNotice;
    bool m_contentShown = false;
    BecameActiveHook m_becameActive;
};

} // namespace vessora::app
