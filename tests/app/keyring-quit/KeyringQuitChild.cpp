// The app's run as its main wires it, over the real desktop platform (the keychain of the test
// session's D-Bus; the files and settings in the folder named), met by a quit signal while
// keyring work is under way: the journal store, the root controller, a window whose close asks
// the root as Main.qml's does, the root's own quits, and the quit signals heard once the window
// is up. Then it starts one flow, and `moment` milliseconds later another thread sends the
// process SIGTERM:
//   onboard     onboarding with the PIN 246810                   tells "onboarded:<0|1>"
//   change-pin  the PIN sheet saves 246810 (the PIN 135790 unlocked it at the start)
//                                                                 tells "sheet-closed", and
//                                                                 "error:<key>" for the alert
//   unlock      the lock screen's unlock with the PIN 135790      tells "unlock:<answer>"
//   set-up      onboarding with the PIN 135790, as an earlier run
//   next-start  nothing: tells "locked:<0|1>", "onboarded:<0|1>", then "opens:<PIN>" for each of
//               135790 and 246810 that unlocks the journal as the run opened it
//   onboard-then-without-pin  onboarding with the PIN 246810; once that is answered as not done,
//               the user goes on without a PIN, and presses again every half second while that
//               is refused; tells "onboarded:<0|1>" for each answer
// and "ended:<code>" once the event loop has returned, on its standard output; every flow tells
// "error:<key>" for each alert and "has-pin:<0|1>" as the store's hasPIN changes. A negative
// moment sends no signal: the run quits as soon as the flow's keyring work has ended, or, after
// an alert that the keyring left the PIN in doubt, once the store has looked again and told.
//
// With a keyring pid and a stall, the keyring's process is stopped right before the flow starts
// (onboard-then-without-pin: right before its PIN's write) and let go on `stall` milliseconds
// later: a secret service that answers nothing meanwhile.
// With an answer wait too, the keychain waits that long (in ms) for each answer instead of its own
// time.
//
// usage: app_keyring_quit_child <flow> <folder> <moment in ms> [<keyring pid> <stall in ms> [<answer wait in ms>]]
#include "core/Detach.h"
#include "settings/PinSetupController.h"
#include "support/ChildAppRun.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <thread>

#include <unistd.h>

using namespace vessora;
using vessora::testing::ChildAppRun;
using vessora::testing::quitSignalAfter;
using vessora::testing::tellParent;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: app_keyring_quit_child <flow> <folder> <moment in ms> [<keyring pid> <stall in ms> "
                             "[<answer wait in ms>]]\n");
        return 2;
    }
    const QString flow = arguments.at(1);
    const QDir folder(arguments.at(2));
    const int moment = arguments.at(3).toInt();
    const pid_t keyring = arguments.size() > 5 ? pid_t(arguments.at(4).toLongLong()) : 0;
    const int stall = arguments.size() > 5 ? arguments.at(5).toInt() : 0;

    ChildAppRun run(app, folder);
    if (arguments.size() > 6)
        run.desktop.secrets().setAnswerWait(std::chrono::milliseconds(arguments.at(6).toInt()));
    core::AppStore &store = run.store;
    if (!store.ready()) {
        std::fprintf(stderr, "the journal did not open\n");
        return 3;
    }
    if (flow == QLatin1String("next-start")) {
        tellParent(QStringLiteral("locked:%1").arg(int(store.locked())));
        tellParent(QStringLiteral("onboarded:%1").arg(int(store.onboarded())));
        for (const QString &pin : {QStringLiteral("135790"), QStringLiteral("246810")}) {
            if (store.locked() && store.unlock(pin).isEmpty()) {
                tellParent(QStringLiteral("opens:") + pin);
                store.setLocked(true);
            }
        }
        tellParent(QStringLiteral("ended:0"));
        return 0;
    }
    if (flow == QLatin1String("change-pin") && !store.unlock(QStringLiteral("135790")).isEmpty()) {
        std::fprintf(stderr, "the PIN 135790 did not unlock\n");
        return 3;
    }
    run.showWindow();

    settings::PinSetupController sheet;
    sheet.setStore(&store);
    QObject::connect(&sheet, &settings::PinSetupController::shownChanged, &app, [&sheet] {
        if (!sheet.shown())
            tellParent(QStringLiteral("sheet-closed"));
    });
    QObject::connect(&store, &core::AppStore::unlockAnswered, &app,
                     [](const QString &answer) { tellParent(QStringLiteral("unlock:") + answer); });
    // An alert that the PIN is in doubt holds the run until the store has looked again; going
    // on without a PIN holds it until onboarding is done.
    const bool withoutPinAfter = flow == QLatin1String("onboard-then-without-pin");
    bool inDoubt = false;
    bool toldLate = false;
    bool onboarded = false;
    const auto quitWhenDone = [&store, &inDoubt, &toldLate, &onboarded, moment, withoutPinAfter] {
        if (moment < 0 && !store.keyringBusy() && (withoutPinAfter ? onboarded : !inDoubt || toldLate))
            QCoreApplication::quit();
    };
    QObject::connect(&store, &core::AppStore::errorMessageKeyChanged, &app, [&store, &inDoubt, &toldLate, quitWhenDone] {
        const QString key = store.errorMessageKeyText();
        if (key.isEmpty())
            return;
        tellParent(QStringLiteral("error:") + key);
        inDoubt = inDoubt || key.endsWith(QLatin1String("_unanswered"));
        toldLate = key.startsWith(QLatin1String("error.pin_late_"));
        if (toldLate)
            quitWhenDone();
    });
    QObject::connect(&store, &core::AppStore::hasPINChanged, &app,
                     [&store] { tellParent(QStringLiteral("has-pin:%1").arg(int(store.hasPIN()))); });
    // Without a quit signal the run ends once the flow's keyring work has.
    QObject::connect(&store, &core::AppStore::keyringBusyChanged, &app, quitWhenDone, Qt::QueuedConnection);

    std::function<void(bool)> pressed;
    std::thread signaller;
    std::thread stopper;
    // Onboarding reads the verifier there before its PIN first; its keyring is stopped once that
    // read has found none and the store asks whether the keyring is locked (a call the bus shows
    // to a monitor): the look-up is answered, and the write meets the stopped keyring. (The
    // question may meet it too: it is then given up after its own 5 s, and a stall longer than
    // that still meets the write.)
    const bool stopAtTheWrite = keyring > 0 && withoutPinAfter;
    std::promise<void> watching;
    if (stopAtTheWrite) {
        stopper = std::thread([keyring, stall, &watching] {
            QProcess monitor;
            // Line-buffered: each call it shows comes out as it is seen.
            monitor.start(QStringLiteral("stdbuf"),
                          {QStringLiteral("-oL"), QStringLiteral("dbus-monitor"),
                           QStringLiteral("type='method_call',path='/org/freedesktop/secrets/aliases/default',member='Get'")});
            // Its own name's signals come first: it is watching then.
            const bool started = monitor.waitForReadyRead(10000);
            watching.set_value();
            QByteArray seen;
            while (started && !seen.contains("member=Get") && monitor.waitForReadyRead(60000))
                seen += monitor.readAllStandardOutput();
            ::kill(keyring, SIGSTOP);
            std::this_thread::sleep_for(std::chrono::milliseconds(stall));
            ::kill(keyring, SIGCONT);
            monitor.terminate();
            monitor.waitForFinished();
        });
        watching.get_future().wait();
    }
    QTimer::singleShot(0, &app, [&] {
        if (keyring > 0 && !stopAtTheWrite) {
            ::kill(keyring, SIGSTOP);
            stopper = std::thread([keyring, stall] {
                std::this_thread::sleep_for(std::chrono::milliseconds(stall));
                ::kill(keyring, SIGCONT);
            });
        }
        if (moment >= 0)
            signaller = quitSignalAfter(moment);
        if (flow == QLatin1String("onboard-then-without-pin")) {
            // The user's presses: with the PIN, then without one until that is done.
            pressed = [&store, &app, &pressed, &onboarded, quitWhenDone](bool done) {
                tellParent(QStringLiteral("onboarded:%1").arg(int(done)));
                if (done) {
                    onboarded = true;
                    QTimer::singleShot(0, &app, quitWhenDone);
                    return;
                }
                QTimer::singleShot(500, &app, [&store, &app, &pressed] {
                    core::detach(store.completeOnboarding(core::Profile(), std::nullopt, QString()), &app, pressed);
                });
            };
            core::detach(store.completeOnboarding(core::Profile(), std::nullopt, QStringLiteral("246810")), &app, pressed);
        } else if (flow == QLatin1String("onboard") || flow == QLatin1String("set-up")) {
            const QString pin = flow == QLatin1String("set-up") ? QStringLiteral("135790") : QStringLiteral("246810");
            core::detach(store.completeOnboarding(core::Profile(), std::nullopt, pin), &app,
                         [](bool onboarded) { tellParent(QStringLiteral("onboarded:%1").arg(int(onboarded))); });
        } else if (flow == QLatin1String("change-pin")) {
            sheet.open();
            sheet.setPin(QStringLiteral("246810"));
            sheet.setConfirmation(QStringLiteral("246810"));
            sheet.save();
        } else {
            store.startUnlock(QStringLiteral("135790"));
        }
    });
    const int code = app.exec();
    if (signaller.joinable())
        signaller.join();
    if (stopper.joinable())
        stopper.join();
    tellParent(QStringLiteral("ended:%1").arg(code));
    return code;
}
