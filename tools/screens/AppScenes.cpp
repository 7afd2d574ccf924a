// Scenes of the composition root's screens: the root over a journal store in each of its states (lock,
// unavailable, the update banner over the home content, the privacy cover, a quit finishing the
// reminders), the lock screen after a wrong PIN, and the diagnostics screen. Everything runs over
// the platform doubles with their fixed clock.
#include "SceneRegistry.h"

#include "app/RootController.h"
#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/SecureKeys.h"
#include "core/UpdateManager.h"
#include "support/FakePlatform.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace vessora::screens {
namespace {

using namespace vessora::core;
using app::RootController;
using testing::FakeHttpClient;
using testing::FakePlatform;

const QUrl kRootView(QStringLiteral("qrc:/qt/qml/Vessora/App/RootView.qml"));
const QUrl kLockView(QStringLiteral("qrc:/qt/qml/Vessora/App/LockView.qml"));
const QUrl kUnavailableView(QStringLiteral("qrc:/qt/qml/Vessora/App/UnavailableView.qml"));
const QUrl kDiagnosticsView(QStringLiteral("qrc:/qt/qml/Vessora/Settings/DiagnosticsView.qml"));
const QString kPin = QStringLiteral("246810");

struct DeviceOptions {
    bool onboarded = true;
    bool pin = false;
    bool ready = true;
    // The journal file is damaged (the store does not open, but not for the keyring).
    bool damaged = false;
    // Another run of the app holds the data folder.
    bool elsewhere = false;
    bool update = false;
    platform::ScenePhase phase = platform::ScenePhase::Active;
};

// One device of the scene: the doubles and the app core's objects over them, freed with the
// scene's owner.
class SceneDevice : public QObject {
public:
    SceneDevice(SceneContext &ctx, const DeviceOptions &options) : QObject(ctx.owner)
    {
        setSceneAppearance(ctx, false);

        fake.preferences.setValue(QString::fromLatin1(AppStore::kLanguagePreference), ctx.language);
        facilities = fake.platform();
        diagnostics = std::make_unique<Diagnostics>(facilities);
        {
            AppStore first(facilities, diagnostics.get());
            const bool onboarded = options.onboarded;
            first.save([onboarded](Journal &journal) { journal.onboarded = onboarded; });
        }
        if (options.pin)
            (void)SecureKeys(fake.secrets, QString::fromLatin1(AppStore::kKeychainService)).setPIN(kPin);
        if (!options.ready)
            fake.secrets.failReadCode = -25308;
        if (options.damaged) {
            QByteArray &bytes = fake.files.files[EncryptedVault::journalPath(fake.files)];
            bytes[20] = char(bytes[20] ^ 1);
        }
        fake.files.heldElsewhere = options.elsewhere;
        if (options.update) {
            const QJsonObject manifest{
                {QStringLiteral("version"), QStringLiteral("0.2.0")},
                {QStringLiteral("build"), QStringLiteral("14")},
                {QStringLiteral("notes"), ctx.language == QLatin1String("en")
                                              ? QStringLiteral("A calmer calendar, clearer reminders and faster start-up.")
                                              : QStringLiteral("Lịch nhẹ nhàng hơn, nhắc nhở rõ ràng hơn và mở ứng dụng nhanh hơn.")},
                {QStringLiteral("manifest_url"), QStringLiteral("https://example.test/manifest.plist")},
                {QStringLiteral("page_url"), QStringLiteral("https://example.test/release")},
            };
            const QByteArray body = QJsonDocument(manifest).toJson(QJsonDocument::Compact);
            fake.http.handler = [body](const platform::HttpRequest &) { return FakeHttpClient::reply(200, body); };
        }
        store = std::make_unique<AppStore>(facilities, diagnostics.get());
        updates = std::make_unique<UpdateManager>(facilities);
        if (!options.elsewhere)
            clinic = std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                              clinic::ClinicBuildMode::internalMock, facilities);
        Diagnostics *log = diagnostics.get();
        navigator = std::make_unique<core::Navigator>(fake.clock.now());
        controller = std::make_unique<RootController>(*store, *updates, *navigator, clinic.get(), fake.preferences,
                                                      [log] { return log; }, options.phase);
    }
    ~SceneDevice() override
    {
        controller.reset();
        clinic.reset();
        updates.reset();
        store.reset();
    }

    QVariantMap rootProperties() const
    {
        return {{QStringLiteral("controller"), QVariant::fromValue(controller.get())}};
    }

    FakePlatform fake;
    platform::Platform facilities;
    std::unique_ptr<Diagnostics> diagnostics;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<UpdateManager> updates;
    std::unique_ptr<clinic::ClinicServices> clinic;
    std::unique_ptr<core::Navigator> navigator;
    std::unique_ptr<RootController> controller;
};

std::function<QVariantMap(SceneContext &)> rootScene(DeviceOptions options)
{
    return [options](SceneContext &ctx) { return (new SceneDevice(ctx, options))->rootProperties(); };
}

std::function<QVariantMap(SceneContext &)> unavailableScene(DeviceOptions options)
{
    return [options](SceneContext &ctx) {
        auto *device = new SceneDevice(ctx, options);
        return QVariantMap{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                           {QStringLiteral("diagnostics"), QVariant::fromValue(device->diagnostics.get())}};
    };
}

std::vector<Scene> appScenes()
{
    return {
        Scene{QStringLiteral("root-lock"), kRootView, 390, 844, rootScene({.pin = true})},
        Scene{QStringLiteral("root-unavailable"), kRootView, 390, 844, rootScene({.ready = false})},
        Scene{QStringLiteral("root-update-banner"), kRootView, 390, 844, rootScene({.update = true})},
        Scene{QStringLiteral("root-privacy-cover"), kRootView, 390, 844,
              rootScene({.pin = true, .phase = platform::ScenePhase::Inactive})},
        Scene{QStringLiteral("root-onboarding"), kRootView, 390, 844, rootScene({.onboarded = false})},
        // A quit waits for the reminders the system is still being handed: the notice over the
        // home content until the quit goes on.
        Scene{QStringLiteral("root-finishing-reminders"), kRootView, 390, 844,
              [](SceneContext &ctx) {
                  auto *device = new SceneDevice(ctx, {});
                  device->fake.notifications.handing = true;
                  (void)device->controller->windowMayClose();
                  return device->rootProperties();
              }},
        // The lock screen after a wrong PIN: the answer stays in red while the next PIN is typed.
        Scene{QStringLiteral("lock-wrong-pin"), kLockView, 390, 844,
              [](SceneContext &ctx) {
                  auto *device = new SceneDevice(ctx, {.pin = true});
                  const QString answer = device->store->unlock(QStringLiteral("135790"));
                  return QVariantMap{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                                     {QStringLiteral("message"), answer}};
              }},
        // The unavailable screen once its alert is gone: the keyring did not answer, or the
        // journal itself is damaged.
        Scene{QStringLiteral("unavailable"), kUnavailableView, 390, 844, unavailableScene({.ready = false})},
        Scene{QStringLiteral("unavailable-damaged"), kUnavailableView, 390, 844, unavailableScene({.damaged = true})},
        // The app is already open in another login session.
        Scene{QStringLiteral("unavailable-elsewhere"), kUnavailableView, 390, 844,
              unavailableScene({.elsewhere = true})},
        // The diagnostics screen of a run that could not open its journal and followed an
        // interrupted one.
        Scene{QStringLiteral("diagnostics"), kDiagnosticsView, 390, 844,
              [](SceneContext &ctx) {
                  auto *device = new SceneDevice(ctx, {});
                  device->diagnostics->record(Diagnostics::Code::previousSessionInterrupted);
                  device->diagnostics->record(Diagnostics::Code::vaultOpenFailed);
                  return QVariantMap{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                                     {QStringLiteral("diagnostics"), QVariant::fromValue(device->diagnostics.get())}};
              }},
    };
}

const SceneRegistrar appScenesRegistrar(&appScenes);

} // namespace
} // namespace vessora::screens
