#pragma once

// The app as its main() builds it, for tests that drive the real root: the desktop platform with
// its files in a temporary folder and the system keychain of the test session's D-Bus. A test
// prepares the files, settings and keys through `facilities` first, then startRoot() builds the
// journal store, the update checker (no release manifest is reachable, so no banner comes), the
// clinic facade over its local store, the navigator and the root controller.
// Header only: the executables that include it link the app's layers.

#include "app/RootController.h"
#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/Navigator.h"
#include "core/SecureKeys.h"
#include "core/UpdateManager.h"
#include "platform/DesktopPlatform.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace vessora::testing {

struct DesktopAppRun {
    DesktopAppRun()
        : desktop(std::make_unique<platform::DesktopPlatform>(platform::DesktopPlatform::Options{
              dir.filePath(QStringLiteral("files")), dir.filePath(QStringLiteral("settings.ini"))}))
        , facilities(desktop->platform())
    {
    }
    ~DesktopAppRun()
    {
        // The controller watches the store and the checker: it goes first.
        controller.reset();
        updates.reset();
        store.reset();
    }

    // The app's keychain items.
    core::SecureKeys keys() const
    {
        return core::SecureKeys(*facilities.secrets, QString::fromLatin1(core::AppStore::kKeychainService));
    }
    // The run's diagnostics log, made the first time it is asked for.
    core::Diagnostics *log()
    {
        if (!diagnostics)
            diagnostics = std::make_unique<core::Diagnostics>(facilities);
        return diagnostics.get();
    }
    // An onboarded user without a PIN, the interface in English, whose journal holds six months
    // of cycles up to a few days ago, the second day of each with `checkIn`, and today with
    // `todayNote` and `todayTags` when they are given. Before startRoot().
    void seedSixMonthsOfCycles(const core::DailyEntry &checkIn, const QString &todayNote = {},
                               const core::TagSet &todayTags = {})
    {
        facilities.preferences->setValue(QStringLiteral("app-language"), QStringLiteral("en"));
        (void)keys().removePINVerifier();
        core::AppStore first(facilities, log());
        const QDate today = QDate::currentDate();
        QCoro::waitFor(first.save([today, checkIn, todayNote, todayTags](core::Journal &journal) {
            journal.onboarded = true;
            for (int cycle = 6; cycle >= 0; --cycle) {
                const QDate start = today.addDays(-cycle * 28 - 3);
                for (int day = 0; day < 5; ++day)
                    journal.periodDays.insert(core::dayKey(start.addDays(day)));
                journal.observations[core::dayKey(start.addDays(1))] = checkIn;
            }
            if (!todayNote.isEmpty())
                journal.observations[core::dayKey(today)].note = todayNote;
            if (!todayTags.empty())
                journal.observations[core::dayKey(today)].tags = todayTags;
        }));
    }
    // Builds the services and the root controller as the app does; answers the controller, which
    // stays this run's.
    QObject *startRoot()
    {
        core::Diagnostics *const diagnosticsLog = log();
        store = std::make_unique<core::AppStore>(facilities, diagnosticsLog);
        updates = std::make_unique<core::UpdateManager>(facilities, QUrl(QStringLiteral("http://127.0.0.1:9/manifest.json")));
        clinic = std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                          clinic::ClinicBuildMode::internalMock, facilities);
        navigator = std::make_unique<core::Navigator>(facilities.clock->now());
        controller = std::make_unique<app::RootController>(*store, *updates, *navigator, clinic.get(),
                                                           *facilities.preferences,
                                                           [diagnosticsLog] { return diagnosticsLog; });
        QQmlEngine::setObjectOwnership(controller.get(), QQmlEngine::CppOwnership);
        return controller.get();
    }

    QTemporaryDir dir;
    std::unique_ptr<platform::DesktopPlatform> desktop;
    platform::Platform facilities;
    std::unique_ptr<core::Diagnostics> diagnostics;
    std::unique_ptr<core::AppStore> store;
    std::unique_ptr<core::UpdateManager> updates;
    std::unique_ptr<clinic::ClinicServices> clinic;
    std::unique_ptr<core::Navigator> navigator;
    std::unique_ptr<app::RootController> controller;
};

} // namespace vessora::testing
