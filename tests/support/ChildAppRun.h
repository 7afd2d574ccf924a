#pragma once

// The app's run as its main() wires it, for the child programs that tests start in a process of
// their own and end as a user would (a quit signal): the quit signals' watcher, the real desktop
// platform over the files and settings in a folder of the test's (the keychain of the test
// session's D-Bus), the journal store, the update checker (no release manifest is reachable), the
// navigator, the root controller and its own quits, and a window whose close asks the root first,
// the quit signals heard once it is up; with the home shell, the clinic facade too, for the app's
// own window that a child loads itself. A child tells the test how it goes in lines on its
// standard output (tellParent).
// Header only: the programs that include it link the app's layers.

#include "app/RootController.h"
#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/Navigator.h"
#include "core/UpdateManager.h"
#include "platform/DesktopPlatform.h"
#include "platform/QuitSignals.h"
#include "platform/SystemdUserTimers.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QUrl>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include <unistd.h>

namespace vessora::testing {

// One line on the standard output, there at once for the test that reads it.
inline void tellParent(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// A thread that sends this process SIGTERM `moment` milliseconds from now; join it before the
// process ends.
inline std::thread quitSignalAfter(int moment)
{
    return std::thread([moment] {
        std::this_thread::sleep_for(std::chrono::milliseconds(moment));
        ::kill(::getpid(), SIGTERM);
    });
}

// Asks the root before it closes, as Main.qml's onClosing does.
class RootAskingWindow : public QWindow {
public:
    explicit RootAskingWindow(app::RootController &root)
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

struct ChildAppRun {
    // Whether the run builds what the home shell shows (the clinic facade over its local store).
    enum class Shell { RootOnly, Home };

    // Wires the run up to the root controller, its files and settings in `folder`; with a service
    // manager, the reminders are handed to it. The window comes with showWindow().
    ChildAppRun(QCoreApplication &app, const QDir &folder, platform::SystemdUserTimers *serviceManager = nullptr,
                Shell shell = Shell::RootOnly)
        : desktop(platform::DesktopPlatform::Options{folder.filePath(QStringLiteral("files")),
                                                     folder.filePath(QStringLiteral("settings.ini"))})
        , facilities(useManager(desktop, serviceManager).platform())
        , diagnostics(facilities)
        , store(facilities, &diagnostics)
        , updates(facilities, QUrl(QStringLiteral("http://127.0.0.1:9/manifest.json")))
        , navigator(facilities.clock->now())
        , clinic(shell == Shell::Home ? std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                                                 clinic::ClinicBuildMode::internalMock,
                                                                                 facilities)
                                      : nullptr)
        , root(store, updates, navigator, clinic.get(), *facilities.preferences, [this] { return &diagnostics; })
    {
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &store, &core::AppStore::finishSaves);
        QObject::connect(&root, &app::RootController::quitRequested, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
    }

    // Shows the window, and from then on hears the quit signals, as main() does once its window
    // is up.
    void showWindow()
    {
        window.emplace(root);
        window->resize(390, 600);
        window->show();
        hearQuitSignals();
    }

    // From now on a quit signal quits the run, as it does in main() once its window is up.
    void hearQuitSignals()
    {
        QObject::connect(&quitSignals, &platform::QuitSignals::quitRequested, QCoreApplication::instance(), [this] {
            root.quitSignalled();
            QCoreApplication::quit();
        });
        quitSignals.start();
    }

    platform::QuitSignals quitSignals;
    platform::DesktopPlatform desktop;
    platform::Platform facilities;
    core::Diagnostics diagnostics;
    core::AppStore store;
    core::UpdateManager updates;
    core::Navigator navigator;
    std::unique_ptr<clinic::ClinicServices> clinic;
    app::RootController root;
    std::optional<RootAskingWindow> window;

private:
    static platform::DesktopPlatform &useManager(platform::DesktopPlatform &desktop,
                                                 platform::SystemdUserTimers *serviceManager)
    {
        if (serviceManager)
            desktop.notifications().useServiceManager(serviceManager);
        return desktop;
    }
};

} // namespace vessora::testing
