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
//   next-start  nothing: tells "opens:<PIN>" for each of 135790 and 246810 that unlocks the
//               journal as the run opened it
// and "ended:<code>" once the event loop has returned, on its standard output. A negative
// moment sends no signal: the run quits as soon as the flow's keyring work has ended.
//
// With a keyring pid and a stall, the keyring's process is stopped right before the flow starts
// and let go on `stall` milliseconds later: a secret service that answers nothing meanwhile.
//
// usage: app_keyring_quit_child <flow> <folder> <moment in ms> [<keyring pid> <stall in ms>]
#include "core/Detach.h"
#include "settings/PinSetupController.h"
#include "support/ChildAppRun.h"

#include <QDir>
#include <QGuiApplication>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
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
        std::fprintf(stderr, "usage: app_keyring_quit_child <flow> <folder> <moment in ms> [<keyring pid> <stall in ms>]\n");
        return 2;
    }
    const QString flow = arguments.at(1);
    const QDir folder(arguments.at(2));
    const int moment = arguments.at(3).toInt();
    const pid_t keyring = arguments.size() > 5 ? pid_t(arguments.at(4).toLongLong()) : 0;
    const int stall = arguments.size() > 5 ? arguments.at(5).toInt() : 0;

    ChildAppRun run(app, folder);
    core::AppStore &store = run.store;
    if (!store.ready()) {
        std::fprintf(stderr, "the journal did not open\n");
        return 3;
    }
    if (flow == QLatin1String("next-start")) {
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
    QObject::connect(&store, &core::AppStore::errorMessageKeyChanged, &app, [&store] {
        if (!store.errorMessageKeyText().isEmpty())
            tellParent(QStringLiteral("error:") + store.errorMessageKeyText());
    });
    // Without a quit signal the run ends once the flow's keyring work has.
    if (moment < 0) {
        QObject::connect(&store, &core::AppStore::keyringBusyChanged, &app, [&store] {
            if (!store.keyringBusy())
                QCoreApplication::quit();
        });
    }

    std::thread signaller;
    std::thread stopper;
    QTimer::singleShot(0, &app, [&] {
        if (keyring > 0) {
            ::kill(keyring, SIGSTOP);
            stopper = std::thread([keyring, stall] {
                std::this_thread::sleep_for(std::chrono::milliseconds(stall));
                ::kill(keyring, SIGCONT);
            });
        }
        if (moment >= 0)
            signaller = quitSignalAfter(moment);
        if (flow == QLatin1String("onboard") || flow == QLatin1String("set-up")) {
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
