// The app's run as its main wires it, over the real desktop platform (the keychain of the test
// session's D-Bus; the files and settings in the folder named) with its reminders handed to the
// service manager that answers on the bus at the address named (the test's stand-in, which
// answers slowly): the journal store, the root controller, a window whose close asks the root
// as Main.qml's does, the root's own quits, the quit signals heard once the window is up, and
// the reminder settings screen. Once the start has brought the manager's timers to the journal,
// it tells "ready", then the user switches the pill reminder on ("switch"), or switches it on
// and taps Apply ("apply"), and `moment` milliseconds later another thread sends the process
// SIGTERM. "ended:<code>" once the event loop has returned, on its standard output.
//
// usage: app_reminder_quit_child <switch|apply> <folder> <bus address> <moment in ms>
#include "app/RootController.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/Navigator.h"
#include "core/UpdateManager.h"
#include "platform/DesktopPlatform.h"
#include "platform/QuitSignals.h"
#include "platform/SystemdUserTimers.h"
#include "settings/ReminderSettingsController.h"

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <unistd.h>

using namespace vessora;

namespace {

void tell(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Asks the root before it closes, as Main.qml's onClosing does.
class RootWindow : public QWindow {
public:
    explicit RootWindow(app::RootController &root)
        : m_root(root)
    {
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Close && !m_root.windowMayClose()) {
            event->ignore();
            return true;
        }
        return QWindow::event(event);
    }

private:
    app::RootController &m_root;
};

// How long the timers must have been idle before the start counts as done.
constexpr qint64 kQuietMs = 400;

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: app_reminder_quit_child <switch|apply> <folder> <bus address> <moment in ms>\n");
        return 2;
    }
    const QString flow = arguments.at(1);
    const QDir folder(arguments.at(2));
    const QString busName = QStringLiteral("reminder-manager-bus");
    if (!QDBusConnection::connectToBus(arguments.at(3), busName).isConnected()) {
        std::fprintf(stderr, "the manager's bus did not answer\n");
        return 3;
    }
    const int moment = arguments.at(4).toInt();

    platform::QuitSignals quitSignals;
    platform::DesktopPlatform desktop(platform::DesktopPlatform::Options{
        folder.filePath(QStringLiteral("files")), folder.filePath(QStringLiteral("settings.ini"))});
    platform::SystemdUserTimers timers(platform::SystemdUserTimers::Options{
        busName, {}, folder.filePath(QStringLiteral("config/systemd/user")), QStringLiteral("/opt/vessora/vessora"),
        "Europe/Berlin", nullptr});
    desktop.notifications().useServiceManager(&timers);
    if (desktop.notifications().delivery() != platform::NotificationDelivery::System) {
        std::fprintf(stderr, "the manager was not taken\n");
        return 3;
    }
    const platform::Platform facilities = desktop.platform();
    core::Diagnostics diagnostics(facilities);
    core::AppStore store(facilities, &diagnostics);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &store, &core::AppStore::finishSaves);
    core::UpdateManager updates(facilities, QUrl(QStringLiteral("http://127.0.0.1:9/manifest.json")));
    core::Navigator navigator(facilities.clock->now());
    app::RootController root(store, updates, navigator, nullptr, *facilities.preferences,
                             [&diagnostics] { return &diagnostics; });
    QObject::connect(&root, &app::RootController::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!store.ready() || store.locked()) {
        std::fprintf(stderr, "the journal did not open\n");
        return 3;
    }

    RootWindow window(root);
    window.resize(390, 600);
    window.show();
    QObject::connect(&quitSignals, &platform::QuitSignals::quitRequested, &app, [] { QCoreApplication::quit(); });
    quitSignals.start();

    settings::ReminderSettingsController screen;
    screen.setStore(&store);

    std::thread signaller;
    QTimer startDone;
    QElapsedTimer quiet;
    startDone.setInterval(20);
    QObject::connect(&startDone, &QTimer::timeout, &app, [&] {
        if (timers.busy() || !quiet.isValid()) {
            quiet.start();
            return;
        }
        if (!quiet.hasExpired(kQuietMs))
            return;
        startDone.stop();
        tell(QStringLiteral("ready"));
        signaller = std::thread([moment] {
            std::this_thread::sleep_for(std::chrono::milliseconds(moment));
            ::kill(::getpid(), SIGTERM);
        });
        screen.setFlag(settings::ReminderSettingsController::Flag::Pill, true);
        if (flow == QLatin1String("apply"))
            screen.apply();
    });
    startDone.start();
    const int code = app.exec();
    if (signaller.joinable())
        signaller.join();
    tell(QStringLiteral("ended:%1").arg(code));
    return code;
}
