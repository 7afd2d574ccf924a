// Start-up probe: the app's first frame, timed as a whole process from outside (bench/startup.sh
// runs it under hyperfine). Three modes:
//   --prepare  writes a ten-year journal into the vault of the current home (the key goes into
//              the keychain), as a returning user's app would find it;
//   --app      builds the app's long-lived objects as the app's entry does (platform, QML engine
//              loading the root QML meanwhile, journal store opening that vault, report
//              coordinator, update checker, root controller), creates the window and exits as
//              it shows its first frame;
//   --bare     a plain Qt Quick window of the app window's default size (Main.qml), exiting at its
//              first frame.
// The app's own entry builds the same objects; keep this composition in step with it.

#include "../TenYearJournal.h"

#include "app/MainWindowLoader.h"
#include "app/RootController.h"
#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/EncryptedVault.h"
#include "core/SecureKeys.h"
#include "core/UpdateManager.h"
#include "design/LUMAEPrerenderedItem.h"
#include "platform/DesktopPlatform.h"
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"
#include "reports/ReportConfig.h"
#include "reports/ReportManager.h"
#include "reports/ReportShotImageProvider.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlDebuggingEnabler>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace vessora;

namespace {

// With VESSORA_PROBE_PHASES set, the time since the process started at each phase, on stderr.
QElapsedTimer g_clock;
void phase(const char *name)
{
    static const bool shown = qEnvironmentVariableIsSet("VESSORA_PROBE_PHASES");
    if (shown)
        std::fprintf(stderr, "%8.1f ms  %s\n", double(g_clock.nsecsElapsed()) / 1e6, name);
}

// Ends the process as the window puts its first frame on screen: the render thread reports the
// swap, and the process exits there without tearing the app down (tearing down is no part of
// the start-up, and for the app's objects it takes a good part of a second). With the phases
// shown, the main thread counts the window's items first.
void exitAtFirstFrame(QObject *root)
{
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        std::fprintf(stderr, "startup-probe: the root object is not a window\n");
        QCoreApplication::exit(2);
        return;
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            static std::atomic_bool once = false;
            if (once.exchange(true))
                return;
            phase("first frame");
            // Under the QML profiler the process quits through the event loop, so the profile
            // reaches the profiler whole.
            const bool profiled = qEnvironmentVariableIsSet("VESSORA_PROBE_QML_PROFILE");
            if (!qEnvironmentVariableIsSet("VESSORA_PROBE_PHASES") && !profiled) {
                std::fflush(nullptr);
                std::_Exit(0);
            }
            QMetaObject::invokeMethod(
                window,
                [window, profiled] {
                    if (profiled) {
                        QCoreApplication::quit();
                        return;
                    }
                    long long all = 0;
                    long long shown = 0;
                    long long painted = 0;
                    double paintedPixels = 0;
                    std::vector<QQuickItem *> pending{window->contentItem()};
                    while (!pending.empty()) {
                        QQuickItem *item = pending.back();
                        pending.pop_back();
                        ++all;
                        shown += item->isVisible();
                        // Items painted with QPainter into an image of their own, then uploaded:
                        // Qt Quick's painted items and the design layer's, painted ahead.
                        if (item->isVisible() && (qobject_cast<QQuickPaintedItem *>(item)
                                                  || qobject_cast<design::LUMAEPrerenderedItem *>(item))) {
                            ++painted;
                            paintedPixels += item->width() * item->height();
                            if (qEnvironmentVariableIsSet("VESSORA_PROBE_PAINTED"))
                                std::fprintf(stderr, "         painted %s %.0fx%.0f\n", item->metaObject()->className(),
                                             item->width(), item->height());
                        }
                        const auto children = item->childItems();
                        pending.insert(pending.end(), children.begin(), children.end());
                    }
                    std::fprintf(stderr, "%8lld items in the window, %lld of them visible\n", all, shown);
                    std::fprintf(stderr, "%8lld of them painted items, %.2f megapixels\n", painted, paintedPixels / 1e6);
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

int runPrepare()
{
    platform::DesktopPlatform desktop;
    const platform::Platform facilities = desktop.platform();
    const core::SecureKeys keys(*facilities.secrets, QString::fromLatin1(core::AppStore::kKeychainService));
    const QString path = core::EncryptedVault::journalPath(*facilities.files);
    auto key = keys.vaultKey(facilities.files->exists(path));
    if (!key) {
        std::fprintf(stderr, "startup-probe: no vault key (is the keyring unlocked?)\n");
        return 1;
    }
    const core::EncryptedVault vault(*facilities.files, path, *key);
    if (!vault.save(bench::tenYearJournal())) {
        std::fprintf(stderr, "startup-probe: the journal could not be saved\n");
        return 1;
    }
    QTextStream(stdout) << "startup-probe: ten-year journal saved to " << path << '\n';
    return 0;
}

int runApp()
{
    platform::useBundledSansAsApplicationFont();
    // The root QML loads while the fonts register, the journal opens and the other objects are
    // built, as in the app.
    QQmlApplicationEngine engine;
    platform::configureQmlEngine(engine);
    core::Localizer::instance().addEngine(&engine);
    app::MainWindowLoader mainWindow(engine);
    phase("QML engine, Qt Quick modules");
    platform::registerBundledFonts();
    phase("fonts");
    platform::DesktopPlatform desktop;
    const platform::Platform facilities = desktop.platform();
    core::Diagnostics::setSharedPlatform(facilities);
    phase("platform");

    core::AppStore store(facilities);
    phase("journal store open");
    if (!store.ready()) {
        std::fprintf(stderr, "startup-probe: the journal store did not open the vault\n");
        return 1;
    }
    reports::ReportManager reports(facilities, reports::ReportConfig::builtIn());
    core::UpdateManager updates(facilities, core::OTAReleaseInfo::defaultManifestURL());
    clinic::ClinicServices clinic(clinic::ClinicServiceConfig::local(), clinic::ClinicBuildMode::internalMock,
                                  facilities);
    app::RootController root(store, updates, &clinic, *facilities.preferences,
                             [] { return core::Diagnostics::shared(); }, desktop.scenePhase().current());
    root.followScenePhase(&desktop.scenePhase());
    root.setReportHooks([&reports](const QString &name) { reports.setCurrentScreen(name); },
                        [&reports](core::AppLanguage language) { reports.sceneBecameActive(language); });
    phase("reports, update checker, root controller");

    reports::ReportShotImageProvider::install(engine, &reports);
    engine.setInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(&root)},
                                 {QStringLiteral("reports"), QVariant::fromValue(&reports)}});
    // The app's two steps: the rest of the QML is waited for (the files of every type the root
    // uses, compiled where the build did not), then the window is created from it.
    if (!mainWindow.waitForQml()) {
        std::fprintf(stderr, "startup-probe: %s\n", qPrintable(mainWindow.errorString()));
        return 1;
    }
    phase("root QML loaded");
    const std::unique_ptr<QWindow> window = mainWindow.createWindow();
    if (!window) {
        std::fprintf(stderr, "startup-probe: %s\n", qPrintable(mainWindow.errorString()));
        return 1;
    }
    phase("root items created");
    exitAtFirstFrame(window.get());
    return QCoreApplication::exec();
}

int runBare()
{
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\n"
                                      "Window { width: 1024; height: 800; visible: true; color: \"white\" }\n"));
    if (engine.rootObjects().isEmpty())
        return 1;
    phase("window loaded");
    exitAtFirstFrame(engine.rootObjects().constFirst());
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    g_clock.start();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    // With VESSORA_PROBE_QML_PROFILE set, the QML profiler can attach: add
    // -qmljsdebugger=port:PORT,block after the mode and run `qmlprofiler --attach`.
    if (qEnvironmentVariableIsSet("VESSORA_PROBE_QML_PROFILE"))
        QQmlDebuggingEnabler::enableDebugging(false);
    // The app's names, so the probe finds the app's files, settings and keychain items.
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Vessora"));
    QGuiApplication::setApplicationName(QStringLiteral("Vessora"));
    phase("application object");
    if (mode == "--prepare")
        return runPrepare();
    if (mode == "--app")
        return runApp();
    if (mode == "--bare")
        return runBare();
    std::fprintf(stderr, "usage: vessora-startup-probe --prepare | --app | --bare\n");
    return 2;
}
