// The Vessora app: builds the desktop platform, the run's long-lived objects and the window.
// The window's root view composes the screens of every layer by their QML types.
#include "app/MainWindowLoader.h"
#include "app/RootController.h"
#include "app/WindowPlacement.h"
#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/Navigator.h"
#include "core/UpdateManager.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopPlatform.h"
#include "platform/Fonts.h"
#include "platform/InstanceChannel.h"
#include "platform/NotifierMode.h"
#include "platform/ProgramRestart.h"
#include "platform/QmlSetup.h"
#include "platform/QuitSignals.h"
#include "reports/ReportConfig.h"
#include "reports/ReportManager.h"
#include "reports/ReportShotImageProvider.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QWindow>

#include <chrono>

#include <cstdio>
#include <memory>
#include <vector>

using namespace vessora;

namespace {

// How often a run without the data folder looks whether the run holding it has ended.
constexpr auto kFolderWatchInterval = std::chrono::milliseconds(250);

int runWindow(QGuiApplication &app, platform::QuitSignals &quitSignals, bool *restart);

// The run. `restart` is set when the run showed the unavailable screen because another run held
// the data folder, and that run has ended since: the app is to start again from the beginning.
int runApp(int argc, char *argv[], bool *restart)
{
    const QString organization = QStringLiteral("Vessora");
    const QString application = QStringLiteral("Vessora");
    // A reminder's timer runs the app as "vessora --show-notification <id>": it shows that one
    // reminder and exits, before anything of the window, the journal or the keychain exists.
    if (const auto exitCode = platform::runNotifierMode(argc, argv, organization, application))
        return *exitCode;

    // Nothing of the app uses widgets: its dialogs are Qt Quick's own.
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(organization);
    QGuiApplication::setApplicationName(application);
    // SIGTERM, SIGINT and SIGHUP (kill, logout, shutdown, Ctrl+C) are a normal quit from the
    // moment the window is up; one that comes earlier waits until then. From the watcher's end
    // (the run's last steps) to the process's they are ignored: the run is ending already. A run
    // that ends to start again holds them for the next run instead (see the end of the run).
    platform::QuitSignals quitSignals(platform::QuitSignals::WhenGone::Ignore);

    const int exitCode = runWindow(app, quitSignals, restart);
    // Work that still waited for a service when the run ended (a reminder update a quit gave up
    // on) was handed back as its owners went, from the event loop; it ends now, each finding its
    // object gone, rather than staying suspended when the application goes.
    QCoreApplication::sendPostedEvents();
    return exitCode;
}

// The run from the data folder's lock to the end of the event loop: everything it builds is
// gone when it returns.
int runWindow(QGuiApplication &app, platform::QuitSignals &quitSignals, bool *restart)
{
    // One running app per data folder. Its lock is taken before anything in the folder is
    // read and held until the end of the run. A later start on the same desktop brings the
    // running window to the front and ends; one that cannot reach the holder (another login
    // session, or a run that does not answer) shows the unavailable screen and writes nothing
    // until that run has ended, then starts again; one whose data folder cannot be written, or
    // whose lock file can be neither used nor replaced (no run holds it), shows the unavailable
    // screen and writes nothing. A folder moved away from its path while its run goes on is
    // still held there: a start on the path finds that run.
    platform::DataFolderLock folderLock;
    const QString dataFolder = folderLock.folder();
    platform::InstanceChannel instance(dataFolder);
    if (folderLock.heldElsewhere()) {
        if (platform::InstanceChannel::askToActivate(dataFolder, std::chrono::seconds(5)))
            return 0;
        // The holder did not answer: a run finishing its last saves on its way out answers no
        // one, and may have ended while it was asked. Nothing is built yet, so the folder is
        // simply taken if it is free now.
        folderLock.tryAgain();
    }
    if (folderLock.held())
        instance.listen();
    const bool ownsData = folderLock.held();
    // Still held elsewhere: the unavailable screen shows, and the run keeps looking. Once the
    // other run has ended (it was finishing, or it was closed in another login session), this
    // one ends and starts again from the beginning, so it comes up holding the folder: what was
    // built here without it (the store, the reminders, the settings' view of them) is never
    // handed the folder halfway through a run.
    QTimer folderWatch;
    if (folderLock.heldElsewhere()) {
        folderWatch.setInterval(kFolderWatchInterval);
        QObject::connect(&folderWatch, &QTimer::timeout, &app, [&folderLock, &folderWatch, restart] {
            if (!folderLock.holderGone())
                return;
            folderWatch.stop();
            std::fprintf(stderr, "Vessora: the data folder is free now; starting again\n");
            *restart = true;
            QCoreApplication::quit();
        });
    }

    platform::useBundledSansAsApplicationFont();

    // The window's QML loads while the fonts register, the journal opens and the other objects
    // are built: the Qt Quick modules it imports now, its own files on the engine's loader thread.
    // The window is created from it once the objects it shows are there.
    QQmlApplicationEngine engine;
    platform::configureQmlEngine(engine);
    core::Localizer::instance().addEngine(&engine);
    app::MainWindowLoader mainWindow(engine);
    platform::registerBundledFonts();

    // The system's facilities (keychain, notifications, files), for the whole run. The
    // diagnostics log is made on its first use.
    platform::DesktopPlatform desktop(platform::DesktopPlatform::Options{}, &folderLock);
    const platform::Platform facilities = desktop.platform();
    core::Diagnostics::setSharedPlatform(facilities);

    // Where the user is: the root's screen, the shells' tabs, the open sheet and the screen name
    // every report carries.
    core::Navigator navigator(facilities.clock->now());
    // The three long-lived objects, in this order. The journal store opens the journal now,
    // before the first frame, and moves the interface to its language (without the data
    // folder it opens nothing and the root shows the unavailable screen). Nothing quits the run
    // while it reads the keychain here: the event loop has not started (a quit before it does
    // nothing) and the quit signals wait for the window.
    core::AppStore store(facilities);
    // Journal saves are written on the store's own thread: a quit waits for the last of them
    // (the root holds a quit whose last save failed, see RootController::windowMayClose), and so
    // does the end of the desktop session, which may end the process without a quit. A quit
    // also waits for the store's keyring work under way (a PIN being stored, an unlock): the
    // root holds it and asks again once that work has ended; and, for a while at most, for a
    // reminder update under way, so the service manager holds what the user just switched on.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &store, &core::AppStore::finishSaves);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &store, [&store] { store.finishSaves(); });
    // The report coordinator: screenshots, reports, their draft and offline queue. The clinic
    // facade over the local mock store (which loads its file on its own thread), shown by every
    // home shell of the run. Neither exists in a run without the data folder: their files and
    // the queue's uploads are the other run's.
    std::unique_ptr<reports::ReportManager> reports;
    if (ownsData) {
        reports = std::make_unique<reports::ReportManager>(facilities, reports::ReportConfig::builtIn());
        reports->followNavigator(&navigator);
    }
    core::UpdateManager updates(facilities, core::OTAReleaseInfo::defaultManifestURL());
    std::unique_ptr<clinic::ClinicServices> clinic;
    if (ownsData)
        clinic = std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                          clinic::ClinicBuildMode::internalMock, facilities);

    app::RootController root(store, updates, navigator, clinic.get(), *facilities.preferences,
                             [] { return core::Diagnostics::shared(); }, desktop.scenePhase().current());
    root.followScenePhase(&desktop.scenePhase());
    // A quit the root held (its last journal save failed, or keyring work was under way) goes
    // on once the user chose, or the work ended.
    QObject::connect(&root, &app::RootController::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // The reports take each activation from the root.
    if (reports::ReportManager *manager = reports.get())
        root.setReportHook([manager](core::AppLanguage language) { manager->sceneBecameActive(language); });

    reports::ReportShotImageProvider::install(engine, reports.get());
    // The window opens where the last run left it (a desktop size the first time).
    app::WindowPlacement placement(*facilities.preferences);
    QVariantMap windowProperties = placement.initialWindowProperties();
    windowProperties.insert(QStringLiteral("controller"), QVariant::fromValue(&root));
    windowProperties.insert(QStringLiteral("reports"), QVariant::fromValue(reports.get()));
    engine.setInitialProperties(windowProperties);

    // Waiting for the QML turns the event loop, which delivers nothing to an object that is not
    // ready: there is no window yet, so no input, and no QML object. What runs is what app.exec()
    // would run first anyway: the loader thread's messages and, for the complete objects above,
    // zero-time timers and D-Bus replies (due notifications, the report outbox's first
    // reachability) and the clinic store's load. The window reads their state when it is created.
    if (!mainWindow.waitForQml()) {
        std::fprintf(stderr, "Vessora: the window's QML did not load:\n%s\n", qPrintable(mainWindow.errorString()));
        return 1;
    }
    // Taken down first at the end of the run, while the objects it shows are still there.
    const std::unique_ptr<QWindow> window = mainWindow.createWindow();
    if (!window) {
        std::fprintf(stderr, "Vessora: %s\n", qPrintable(mainWindow.errorString()));
        return 1;
    }
    // The window's place is kept by the run that holds the data; a later start asks for it.
    if (ownsData) {
        placement.follow(window.get());
        instance.bringToFrontOnRequest(window.get());
    }
    // The scene phase follows the window: minimised or hidden leaves the foreground, focus does not.
    desktop.scenePhase().followWindow(window.get());
    // A quit signal is a quit the user cannot be asked about: the root lets go of a change that
    // can never be written rather than hold it for the user's choice.
    QObject::connect(&quitSignals, &platform::QuitSignals::quitRequested, &app, [restart, &root] {
        *restart = false;
        root.quitSignalled();
        QCoreApplication::quit();
    });
    quitSignals.start();
    // From the event loop on (a quit asked for earlier would be lost).
    if (folderLock.heldElsewhere())
        folderWatch.start();
    const int exitCode = app.exec();
    if (*restart) {
        // From here a quit signal waits for the next run, which handles it as its own quit.
        quitSignals.holdForRestart();
        // One that came while the run was ending for its new start is a quit after all.
        QCoreApplication::processEvents();
    }
    return exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    // A file-size limit makes a write past it fail (the file's own error shows) instead of
    // ending the process with every change since the last good write.
    platform::QuitSignals::ignoreFileSizeLimit();
    // A run this process started again after its last one: the quit signals that run held for it.
    platform::QuitSignals::takeOverHeldSignals();
    // The arguments as given: the application takes its own out of argv.
    std::vector<char *> arguments(argv, argv + argc + 1);
    bool restart = false;
    const int exitCode = runApp(argc, argv, &restart);
    if (!restart)
        return exitCode;
    // Everything of the run is gone (its window, its connections, its files): the same process
    // starts again as a new one would, with the quit signals as it was started with them, and
    // one that came meanwhile waiting for the new run.
    platform::restartThisProgram(std::move(arguments), platform::QuitSignals::heldForNextRunVariable());
    return exitCode;
}
