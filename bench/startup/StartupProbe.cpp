// Start-up probe: the app's first frame, timed as a whole process from outside (bench/startup.sh
// runs it under hyperfine), and the app at rest (bench/at-rest.sh). Five modes:
//   --prepare  writes a ten-year journal into the vault of the current home (the key goes into
//              the keychain), as a returning user's app would find it;
//   --app      builds the app's long-lived objects as the app's entry does (platform, QML engine
//              loading the root QML meanwhile, journal store opening that vault, report
//              coordinator, update checker, root controller), creates the window and exits as
//              it shows its first frame;
//   --bare     a plain Qt Quick window of the app window's default size (Main.qml), exiting at its
//              first frame;
//   --content  as --app, but exits at the frame that shows the Today content fully: every entrance
//              of a shown item done, no loader of the window still loading;
//   --rest SCREEN [SECONDS]  as --app, then shows SCREEN (onboarding: the screen a fresh home
//              opens on; today, calendar, history, settings: that tab) in an active window, lets
//              it settle, and prints the CPU seconds and frames per second over SECONDS (default
//              10) with the window active, not active (another window has the focus), minimised
//              and hidden.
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
#include "app/HomeController.h"
#include "design/LUMAEAppear.h"
#include "design/LUMAEPrerenderedItem.h"
#include "platform/DesktopPlatform.h"
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"
#include "reports/ReportConfig.h"
#include "reports/ReportManager.h"
#include "reports/ReportShotImageProvider.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QTimer>
#include <QQmlApplicationEngine>
#include <QQmlDebuggingEnabler>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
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

// Turns the event loop for `ms` milliseconds.
void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The objects of type T in the window: the items' QObject children, walking the item tree (what
// a loader loads is its child item, not its QObject child).
template <typename T>
QList<T *> objectsIn(QQuickWindow *window)
{
    QList<T *> found;
    std::vector<QQuickItem *> pending{window->contentItem()};
    while (!pending.empty()) {
        QQuickItem *item = pending.back();
        pending.pop_back();
        if (auto *self = qobject_cast<T *>(item))
            found.append(self);
        for (QObject *child : item->children()) {
            if (auto *object = qobject_cast<T *>(child); object && !qobject_cast<QQuickItem *>(child))
                found.append(object);
        }
        const auto children = item->childItems();
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return found;
}

// Whether every entrance of a shown item has played to its end and no loader of the window is
// still loading: the content is fully shown.
bool contentFullyShown(QQuickWindow *window)
{
    const auto appears = objectsIn<design::LUMAEAppear>(window);
    for (const design::LUMAEAppear *appear : appears) {
        const QQuickItem *target = appear->target();
        if (target && target->isVisible() && (!appear->appeared() || target->opacity() < 1.0))
            return false;
    }
    const auto items = objectsIn<QQuickItem>(window);
    for (const QQuickItem *item : items) {
        if (item->inherits("QQuickLoader") && item->property("active").toBool()
            && item->property("status").toInt() == QQmlComponent::Loading)
            return false;
    }
    return true;
}

// Ends the process at the swap of the first frame drawn after the content is fully shown: the
// state is looked at after each animation step of the main thread, before the frame that
// draws it is synchronised.
void exitAtContentShown(QQuickWindow *window)
{
    static std::atomic_bool firstFrame = false;
    static std::atomic_bool shown = false;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            if (!firstFrame.exchange(true))
                phase("first frame");
            if (shown) {
                phase("content fully shown");
                std::fflush(nullptr);
                std::_Exit(0);
            }
        },
        Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [window] {
        if (firstFrame && !shown && contentFullyShown(window))
            shown = true;
    });
    // A content already fully shown when nothing moves any more still gets its frame.
    auto *poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window] {
        if (g_clock.elapsed() > 20000) {
            std::fprintf(stderr, "startup-probe: the content was not fully shown within 20 s\n");
            std::fflush(nullptr);
            std::_Exit(3);
        }
        if (firstFrame && !shown && contentFullyShown(window)) {
            shown = true;
            window->update();
        }
    });
    poll->start(50);
}

// The process's CPU time (user and system, all threads) in seconds, from /proc/self/stat.
double processCpuSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The fields after the command name (which may hold spaces), from the third on.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / ticks;
}

std::atomic<long> g_frames = 0;

// Prints the CPU seconds and frames per second of the next `seconds` seconds.
void measureRest(const char *state, QQuickWindow *window, int seconds)
{
    const long frames = g_frames;
    const double cpu = processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    waitFor(seconds * 1000);
    const double wall = double(clock.nsecsElapsed()) / 1e9;
    std::printf("%-10s %-10s %6.3f CPU-s/s %7.2f frames/s  (active %d, visibility %d)\n",
                qEnvironmentVariable("VESSORA_REST_SCREEN").toLocal8Bit().constData(), state,
                (processCpuSeconds() - cpu) / wall, double(g_frames - frames) / wall, int(window->isActive()),
                int(window->visibility()));
    std::fflush(stdout);
}

// Shows `screen` and measures the window at rest: active, not active, minimised, hidden.
int measureAtRest(QQuickWindow *window, const QByteArray &screen, int seconds)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { ++g_frames; }, Qt::DirectConnection);
    qputenv("VESSORA_REST_SCREEN", screen);
    // No window manager runs on the virtual display: the probe gives the window the focus.
    window->requestActivate();
    waitFor(1000);
    static const QHash<QByteArray, int> tabs{{"today", 0}, {"calendar", 1}, {"history", 2}, {"settings", 3}};
    if (tabs.contains(screen)) {
        app::HomeController *home = nullptr;
        for (int waited = 0; !home && waited < 10000; waited += 100) {
            const auto homes = objectsIn<app::HomeController>(window);
            home = homes.isEmpty() ? nullptr : homes.first();
            if (!home)
                waitFor(100);
        }
        if (!home) {
            std::fprintf(stderr, "startup-probe: no home screen (was the journal prepared?)\n");
            return 1;
        }
        home->navigator()->setTab(tabs.value(screen));
    } else if (screen != "onboarding") {
        std::fprintf(stderr, "startup-probe: unknown screen %s\n", screen.constData());
        return 2;
    }
    // Entrances, loads and one-time sweeps end well within this.
    waitFor(5000);
    measureRest("active", window, seconds);

    QWindow other;
    other.setGeometry(1100, 900, 100, 100);
    other.show();
    other.requestActivate();
    waitFor(500);
    measureRest("inactive", window, seconds);
    other.hide();
    window->requestActivate();
    waitFor(500);

    window->showMinimized();
    waitFor(500);
    measureRest("minimised", window, seconds);
    window->hide();
    waitFor(500);
    measureRest("hidden", window, seconds);
    std::fflush(nullptr);
    std::_Exit(0);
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

enum class AppEnd { firstFrame, contentShown, rest };

int runApp(AppEnd end, const QByteArray &screen = {}, int seconds = 10)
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
    core::Navigator navigator(facilities.clock->now());
    app::RootController root(store, updates, navigator, &clinic, *facilities.preferences,
                             [] { return core::Diagnostics::shared(); }, desktop.scenePhase().current());
    root.followScenePhase(&desktop.scenePhase());
    reports.followNavigator(&navigator);
    root.setReportHook([&reports](core::AppLanguage language) { reports.sceneBecameActive(language); });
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
    switch (end) {
    case AppEnd::firstFrame:
        exitAtFirstFrame(window.get());
        break;
    case AppEnd::contentShown:
        exitAtContentShown(qobject_cast<QQuickWindow *>(window.get()));
        break;
    case AppEnd::rest:
        return measureAtRest(qobject_cast<QQuickWindow *>(window.get()), screen, seconds);
    }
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
        return runApp(AppEnd::firstFrame);
    if (mode == "--content")
        return runApp(AppEnd::contentShown);
    if (mode == "--rest" && argc > 2)
        return runApp(AppEnd::rest, QByteArray(argv[2]), argc > 3 ? std::max(1, std::atoi(argv[3])) : 10);
    if (mode == "--bare")
        return runBare();
    std::fprintf(stderr, "usage: vessora-startup-probe --prepare | --app | --content | --bare | --rest SCREEN [SECONDS]\n");
    return 2;
}
