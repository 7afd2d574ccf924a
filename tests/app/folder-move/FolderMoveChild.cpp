// The app's run as its main wires it over its data folder, for a test that moves that folder away
// under it: the folder's lock taken first (the app's own data folder, under the HOME the test
// gives it), the channel a later start asks listening, the real desktop platform behind the lock
// (the keychain of the test session's D-Bus, the settings in the file named), the journal store,
// and the quit signals. It onboards the journal when it is new, then tells "ready", and takes one
// line at a time on its standard input:
//   change <n>   saves the journal with the cycle length n   tells "saved:<n>:<0|1>"
// It tells "error:<key>" for each error the store shows, and "ended:<code>" once the event loop
// has returned, on its standard output. A quit signal ends it as the app's own quit does.
//
// usage: app_folder_move_child <settings file>
#include "core/AppStore.h"
#include "core/Detach.h"
#include "core/Diagnostics.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopPlatform.h"
#include "platform/InstanceChannel.h"
#include "platform/QuitSignals.h"
#include "support/ChildAppRun.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

using namespace vessora;
using vessora::testing::tellParent;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Vessora"));
    QGuiApplication::setApplicationName(QStringLiteral("Vessora"));
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: app_folder_move_child <settings file>\n");
        return 2;
    }
    platform::QuitSignals quitSignals(platform::QuitSignals::WhenGone::Ignore);
    platform::DataFolderLock folderLock;
    platform::InstanceChannel instance(folderLock.folder());
    if (!folderLock.held()) {
        std::fprintf(stderr, "the data folder is not held\n");
        return 3;
    }
    instance.listen();
    // The folder named as the platform's root: the reminders stay with the run (no service manager).
    platform::DesktopPlatform desktop(platform::DesktopPlatform::Options{folderLock.folder(), arguments.at(1)},
                                      &folderLock);
    const platform::Platform facilities = desktop.platform();
    core::Diagnostics diagnostics(facilities);
    core::AppStore store(facilities, &diagnostics);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &store, &core::AppStore::finishSaves);
    if (!store.ready()) {
        std::fprintf(stderr, "the journal did not open\n");
        return 3;
    }
    QObject::connect(&store, &core::AppStore::errorMessageKeyChanged, &app, [&store] {
        if (!store.errorMessageKeyText().isEmpty())
            tellParent(QStringLiteral("error:") + store.errorMessageKeyText());
    });

    QByteArray input;
    QSocketNotifier lines(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&lines, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            lines.setEnabled(false);
            return;
        }
        input.append(buffer, n);
        for (qsizetype end = input.indexOf('\n'); end >= 0; end = input.indexOf('\n')) {
            const QList<QByteArray> words = input.left(end).trimmed().split(' ');
            input.remove(0, end + 1);
            if (words.size() == 2 && words.at(0) == "change") {
                const int cycleLength = words.at(1).toInt();
                core::detach(store.save([cycleLength](core::Journal &journal) { journal.profile.cycleLength = cycleLength; }),
                             &app, [cycleLength](bool saved) {
                                 tellParent(QStringLiteral("saved:%1:%2").arg(cycleLength).arg(int(saved)));
                             });
            }
        }
    });

    QObject::connect(&quitSignals, &platform::QuitSignals::quitRequested, &app, [] { QCoreApplication::quit(); });
    quitSignals.start();
    QTimer::singleShot(0, &app, [&store, &app] {
        if (store.onboarded()) {
            tellParent(QStringLiteral("ready"));
            return;
        }
        core::detach(store.completeOnboarding(core::Profile(), std::nullopt, QString()), &app, [](bool onboarded) {
            tellParent(onboarded ? QStringLiteral("ready") : QStringLiteral("not onboarded"));
        });
    });
    const int code = app.exec();
    tellParent(QStringLiteral("ended:%1").arg(code));
    return code;
}
