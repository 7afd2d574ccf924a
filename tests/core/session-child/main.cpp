// A stand-in for the app's start that tests end from outside: the start-up objects in the order
// the app's main builds them (the shared diagnostics log, the journal store, the update checker
// and the root controller following a shown window's scene phase), over the preferences file
// named as the first argument and the platform doubles for everything else.
//
// Once started it prints "ready:" and the codes of the run's diagnostics log (or "ready:no-log"
// when the start did not make the log), then waits: for a signal, or for "quit" on its standard
// input, which quits the application as the quit key does.
#include "app/RootController.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/UpdateManager.h"
#include "platform/DesktopScenePhase.h"
#include "platform/SettingsPreferences.h"
#include "support/FakePlatform.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

using namespace vessora;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (app.arguments().size() < 2) {
        std::fprintf(stderr, "usage: core_session_child <preferences.ini>\n");
        return 2;
    }
    platform::SettingsPreferences preferences(app.arguments().at(1));
    vessora::testing::FakePlatform fake;
    platform::DesktopScenePhase scenePhase{QString()};
    platform::Platform facilities = fake.platform();
    facilities.preferences = &preferences;
    facilities.scenePhase = &scenePhase;
    core::Diagnostics::setSharedPlatform(facilities);

    core::AppStore store(facilities);
    core::UpdateManager updates(facilities);
    // No home shell is shown here: no clinic facade.
    core::Navigator navigator(fake.clock.now());
    app::RootController root(store, updates, navigator, nullptr, preferences,
                             [] { return core::Diagnostics::shared(); }, scenePhase.current());
    root.followScenePhase(&scenePhase);

    QWindow window;
    window.resize(390, 600);
    window.show();
    scenePhase.followWindow(&window);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char line[64] = {};
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0 || QByteArray(line).trimmed() == "quit") {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(0, &app, [] {
        const QString log = core::Diagnostics::hasShared()
                                ? core::Diagnostics::shared()->eventNames().join(u',')
                                : QStringLiteral("no-log");
        std::printf("ready:%s\n", qPrintable(log));
        std::fflush(stdout);
    });
    return app.exec();
}
