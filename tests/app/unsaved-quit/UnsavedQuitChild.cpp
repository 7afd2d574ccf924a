// The app's run as its main wires it, over the real desktop platform (the keychain of the test
// session's D-Bus; the files and settings in the folder named), after a change the journal
// refused as too large: the journal store, the root controller, a window whose close asks the
// root as Main.qml's does, the root's own quits, and the quit signals heard once the window is
// up. Once the window is up, the user's change puts a note on today that makes the journal larger
// than the store opens; then it tells "refused:<the error's key>", and with "close" the user
// closes the window ("closed" once the close has been answered). "held:<0|1>" each time the root
// starts or stops holding the quit, and "ended:<code>" once the event loop has returned, on its
// standard output. The test sends the quit signals.
//
// usage: app_unsaved_quit_child <stay|close> <folder>
#include "core/Detach.h"
#include "core/EncryptedVault.h"
#include "support/ChildAppRun.h"

#include <QDir>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

using namespace vessora;
using vessora::testing::ChildAppRun;
using vessora::testing::tellParent;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: app_unsaved_quit_child <stay|close> <folder>\n");
        return 2;
    }
    const QString flow = arguments.at(1);
    const QDir folder(arguments.at(2));

    ChildAppRun run(app, folder);
    core::AppStore &store = run.store;
    if (!store.ready() || store.locked() || !store.onboarded()) {
        std::fprintf(stderr, "the journal did not open\n");
        return 3;
    }
    run.showWindow();
    QObject::connect(&run.root, &app::RootController::quitHeldChanged, &app,
                     [&run] { tellParent(QStringLiteral("held:%1").arg(run.root.quitHeld() ? 1 : 0)); });

    QTimer::singleShot(0, &app, [&] {
        const QString day = core::dayKey(QDate::currentDate());
        const QString note(core::EncryptedVault::kMaxFileBytes, u'a');
        core::detach(store.save([&](core::Journal &journal) { journal.observations[day].note = note; }), &app,
                     [&](bool saved) {
                         tellParent(QStringLiteral("refused:") + (saved ? QStringLiteral("no") : store.errorMessageKeyText()));
                         if (flow == QLatin1String("close")) {
                             run.window->close();
                             tellParent(QStringLiteral("closed"));
                         }
                     });
    });
    const int code = app.exec();
    tellParent(QStringLiteral("ended:%1").arg(code));
    return code;
}
