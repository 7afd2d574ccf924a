// The Vessora app: builds the desktop platform, the run's long-lived objects and the window.
// The window's root view composes the screens of every layer by their QML types.
#include "app/RootController.h"
#include "app/WindowPlacement.h"
#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/UpdateManager.h"
#include "platform/DesktopPlatform.h"
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"
#include "reports/ReportConfig.h"
#include "reports/ReportManager.h"
#include "reports/ReportShotImageProvider.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QWindow>

using namespace vessora;

int main(int argc, char *argv[])
{
    // Nothing of the app uses widgets: its dialogs are Qt Quick's own.
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Vessora"));
    QGuiApplication::setApplicationName(QStringLiteral("Vessora"));
    platform::installBundledFonts();

    // The phone's facilities, for the whole run. The diagnostics log is made on its first use.
    platform::DesktopPlatform desktop;
    const platform::Platform facilities = desktop.platform();
    core::Diagnostics::setSharedPlatform(facilities);

    // The three long-lived objects, in this order. The journal store opens the journal now,
    // before the first frame, and moves the interface to its language.
    core::AppStore store(facilities);
    // The report coordinator: screenshots, reports, their draft and offline queue.
    reports::ReportManager reports(facilities, reports::ReportConfig::builtIn());
    core::UpdateManager updates(facilities, core::OTAReleaseInfo::defaultManifestURL());
    // The clinic facade over the local mock store (which loads its file on its own thread),
    // shown by every home shell of the run.
    clinic::ClinicServices clinic(clinic::ClinicServiceConfig::local(), clinic::ClinicBuildMode::internalMock,
                                  facilities);

    app::RootController root(store, updates, &clinic, *facilities.preferences,
                             [] { return core::Diagnostics::shared(); }, desktop.scenePhase().current());
    root.followScenePhase(&desktop.scenePhase());
    // The root names the lock screen and onboarding, and hands each activation to the reports.
    root.setReportHooks([&reports](const QString &name) { reports.setCurrentScreen(name); },
                        [&reports](core::AppLanguage language) { reports.sceneBecameActive(language); });

    QQmlApplicationEngine engine;
    platform::configureQmlEngine(engine);
    core::Localizer::instance().addEngine(&engine);
    reports::ReportShotImageProvider::install(engine, &reports);
    // The window opens where the last run left it (a desktop size the first time).
    app::WindowPlacement placement(*facilities.preferences);
    QVariantMap windowProperties = placement.initialWindowProperties();
    windowProperties.insert(QStringLiteral("controller"), QVariant::fromValue(&root));
    windowProperties.insert(QStringLiteral("reports"), QVariant::fromValue(&reports));
    engine.setInitialProperties(windowProperties);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Vessora/App/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    placement.follow(qobject_cast<QWindow *>(engine.rootObjects().constFirst()));
    // The scene phase follows the window: minimised or hidden leaves the foreground, focus does not.
    desktop.scenePhase().followWindow(qobject_cast<QWindow *>(engine.rootObjects().constFirst()));
    return app.exec();
}
