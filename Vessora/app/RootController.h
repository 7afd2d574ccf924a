#pragma once

// The logic behind the root view of the app's window: which top-level screen shows (unavailable,
// lock, home or onboarding), whether the update banner, the screenshot overlay and the privacy
// cover are laid over it, the one error alert, and what happens on every change of the scene
// phase (lock on leaving the foreground, update checks on returning, the "session-active"
// preference from which the next run tells an interrupted session).
//
// The app builds one for the run, after the journal store and the update checker. Every
// property notifies only when its value changes. Confined to the main thread.

#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/UpdateManager.h"
#include "platform/ScenePhase.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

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
    // The run's clinic facade, which the home shell shows (none where no home shell is built).
    Q_PROPERTY(vessora::clinic::ClinicServices *clinic READ clinic CONSTANT)
    // The shared diagnostics log, obtained on first read.
    Q_PROPERTY(vessora::core::Diagnostics *diagnostics READ diagnostics CONSTANT)
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged)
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
    // The alert's button: "common.ok" in the store's language.
    Q_PROPERTY(QString errorAlertButton READ errorAlertButton NOTIFY errorAlertButtonChanged)

public:
    enum class Screen { Unavailable, Lock, Home, Onboarding };
    Q_ENUM(Screen)

    using DiagnosticsProvider = std::function<core::Diagnostics *()>;

    static constexpr auto kSessionActivePreference = "session-active";
    static const QString kBrandWord;

    // `diagnostics` hands out the run's shared log (the app passes Diagnostics::shared); it is
    // asked only when the log is needed, so its first use reads the previous run's
    // "session-active" before this run writes one. `initialPhase` is the scene's phase now;
    // only later changes run the scene-phase handler, but a start in the active phase obtains
    // the log and writes "session-active" true at once. The application's quit writes it false.
    // `clinic` is the run's clinic facade, handed on to every home shell the root builds.
    RootController(core::AppStore &store, core::UpdateManager &updates, clinic::ClinicServices *clinic,
                   platform::Preferences &preferences, DiagnosticsProvider diagnostics,
                   platform::ScenePhase initialPhase = platform::ScenePhase::Active, QObject *parent = nullptr);

    // Runs the scene-phase handler on every change the source tells.
    void followScenePhase(platform::ScenePhaseSource *source);

    // Hand-offs to the report coordinator, which the core does not know. `screenNamed` is told
    // "Lock" or "Onboarding" whenever the root starts showing that screen (at once when it shows
    // it now); `becameActive` gets the store's language each time the scene becomes active,
    // before the update check.
    using ScreenNamedHook = std::function<void(const QString &screenName)>;
    using BecameActiveHook = std::function<void(core::AppLanguage language)>;
    void setReportHooks(ScreenNamedHook screenNamed, BecameActiveHook becameActive);

    core::AppStore *store() const { return &m_store; }
    core::UpdateManager *updates() const { return &m_updates; }
    clinic::ClinicServices *clinic() const { return m_clinic; }
    core::Diagnostics *diagnostics() const;

    Screen screen() const { return m_screen; }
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

    // The handler of a scene-phase change, in this order: on becoming active, a background
    // update check; on leaving it, the log and period sheets close and the store locks when a
    // PIN is set. Then the shared diagnostics log is obtained, and only after that
    // "session-active" is written (true exactly when the new phase is active).
    void handleScenePhaseChange(platform::ScenePhase phase);

    // The root content was shown: the first call starts the launch update check.
    Q_INVOKABLE void contentShown();
    // The banner's actions: install the offered release, or hide the banner until the next check.
    Q_INVOKABLE void installUpdate();
    Q_INVOKABLE void dismissUpdateBanner();
    // The alert was dismissed, by its button or otherwise: the error and its key are cleared.
    Q_INVOKABLE void dismissErrorAlert();

signals:
    void screenChanged();
    void showUpdateBannerChanged();
    void bannerReleaseChanged();
    void showScreenshotOverlayChanged();
    void showPrivacyCoverChanged();
    void localeNameChanged();
    void showErrorAlertChanged();
    void errorAlertButtonChanged();

private:
    void refresh();
    void nameScreen();
    void setPhase(platform::ScenePhase phase);
    // Obtains the shared log (which reads the previous run's value), then writes and syncs
    // "session-active".
    void recordSessionActive(bool active);

    core::AppStore &m_store;
    core::UpdateManager &m_updates;
    QPointer<clinic::ClinicServices> m_clinic;
    platform::Preferences &m_preferences;
    DiagnosticsProvider m_diagnosticsProvider;
    QPointer<platform::ScenePhaseSource> m_phaseSource;

    platform::ScenePhase m_phase;
    std::optional<core::OTAReleaseInfo> m_bannerRelease;
    Screen m_screen = Screen::Unavailable;
    bool m_showUpdateBanner = false;
    bool m_showScreenshotOverlay = false;
    QString m_localeName;
    bool m_showErrorAlert = false;
    QString m_errorAlertButton;
    bool m_contentShown = false;
    ScreenNamedHook m_screenNamed;
    BecameActiveHook m_becameActive;
};

} // namespace vessora::app
