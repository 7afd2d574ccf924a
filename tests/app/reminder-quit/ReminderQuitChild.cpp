// The app's run as its main wires it, over the real desktop platform (the keychain of the test
// session's D-Bus; the files and settings in the folder named) with its reminders handed to the
// service manager that answers on the bus at the address named (the test's stand-in, which
// answers slowly): the journal store, the root controller, a window whose close asks the root
// as Main.qml's does, the root's own quits, the quit signals heard once the window is up, and
// the reminder settings screen. Once the start has brought the manager's timers to the journal,
// it tells "ready", then the user switches the pill reminder on ("switch"), or switches it on
// and taps Apply ("apply"); with "-after-line" ("switch-after-line", "apply-after-line") it
// first waits for a line on its standard input (the test has made the manager stop answering
// meanwhile). `moment` milliseconds after the switch another thread sends the process SIGTERM.
// With "close" (on a display: the test runs it in a real window) the user switches the period
// reminder on instead, the window manager closes the window at the same instant, and the window's
// thread is then busy for `moment` milliseconds. "finishing:<0|1>" each
// time the root starts or stops saying that the quit finishes the reminders, "left:<text>" when
// the wait gives up and the notice says what is left, "left-for:<ms>" how long it said so before
// the event loop returned, and "ended:<code>" once it has, on its standard output.
//
// usage: app_reminder_quit_child <switch|apply>[-after-line]|close <folder> <bus address> <moment in ms>
#include "platform/SystemdUserTimers.h"
#include "settings/ReminderSettingsController.h"
#include "support/ChildAppRun.h"
#include "support/WindowManagerClose.h"

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <thread>

using namespace vessora;
using vessora::testing::ChildAppRun;
using vessora::testing::quitSignalAfter;
using vessora::testing::tellParent;
using vessora::testing::windowManagerCloseAfter;

namespace {

// How long the timers must have been idle before the start counts as done.
constexpr qint64 kQuietMs = 400;

} // namespace

// The run, as main's from the data folder's lock to the end of the event loop: everything it
// builds is gone when it returns.
int runChild(QGuiApplication &app)
{
    const QStringList arguments = app.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: app_reminder_quit_child <switch|apply>[-after-line] <folder> <bus address> "
                             "<moment in ms>\n");
        return 2;
    }
    const bool afterLine = arguments.at(1).endsWith(QLatin1String("-after-line"));
    const QString flow = arguments.at(1).chopped(afterLine ? 11 : 0);
    const QDir folder(arguments.at(2));
    const QString busName = QStringLiteral("reminder-manager-bus");
    if (!QDBusConnection::connectToBus(arguments.at(3), busName).isConnected()) {
        std::fprintf(stderr, "the manager's bus did not answer\n");
        return 3;
    }
    const int moment = arguments.at(4).toInt();

    platform::SystemdUserTimers timers(platform::SystemdUserTimers::Options{
        busName, {}, folder.filePath(QStringLiteral("config/systemd/user")), QStringLiteral("/opt/vessora/vessora"),
        "Europe/Berlin", nullptr});
    ChildAppRun run(app, folder, &timers);
    if (run.desktop.notifications().delivery() != platform::NotificationDelivery::System) {
        std::fprintf(stderr, "the manager was not taken\n");
        return 3;
    }
    if (!run.store.ready() || run.store.locked()) {
        std::fprintf(stderr, "the journal did not open\n");
        return 3;
    }
    run.showWindow();
    QObject::connect(&run.root, &app::RootController::finishingRemindersChanged, &app, [&run] {
        tellParent(QStringLiteral("finishing:%1").arg(run.root.finishingReminders() ? 1 : 0));
    });
    // Once the wait gives up: what the notice says then, and at the end how long it said it.
    QElapsedTimer saidLeft;
    QTimer lookAtNotice;
    lookAtNotice.setInterval(10);
    QObject::connect(&lookAtNotice, &QTimer::timeout, &app, [&] {
        if (saidLeft.isValid() || !run.root.property("remindersLeft").toBool())
            return;
        saidLeft.start();
        tellParent(QStringLiteral("left:%1").arg(run.root.property("finishingRemindersMessage").toString()));
    });
    lookAtNotice.start();

    settings::ReminderSettingsController screen;
    screen.setStore(&run.store);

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
        tellParent(QStringLiteral("ready"));
        if (afterLine) {
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                std::fprintf(stderr, "no line came\n");
        }
        if (flow == QLatin1String("close")) {
            signaller = windowManagerCloseAfter(0, run.window->winId());
            screen.setFlag(settings::ReminderSettingsController::Flag::Period, true);
            // The window's thread busy a while (a frame, a loaded machine): the write's answer
            // and the close are both waiting when it is back.
            std::this_thread::sleep_for(std::chrono::milliseconds(moment));
            return;
        }
        signaller = quitSignalAfter(moment);
        screen.setFlag(settings::ReminderSettingsController::Flag::Pill, true);
        if (flow == QLatin1String("apply"))
            screen.apply();
    });
    startDone.start();
    const int code = app.exec();
    if (signaller.joinable())
        signaller.join();
    if (saidLeft.isValid())
        tellParent(QStringLiteral("left-for:%1").arg(saidLeft.elapsed()));
    tellParent(QStringLiteral("ended:%1").arg(code));
    return code;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int code = runChild(app);
    // As main does: work still waiting for the manager ends, finding its objects gone.
    QCoreApplication::sendPostedEvents();
    return code;
}
