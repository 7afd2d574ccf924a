// Scenes of the settings: the settings page (with its update card in each state of a check:
// idle, checking, up to date, offline, a release offered), the PIN set-up sheet over it, and
// the reminder settings. Everything runs over the platform doubles with their fixed clock.
#include "SceneRegistry.h"

#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/UpdateManager.h"
#include "reports/ReportManager.h"
#include "reports/ReportTestSupport.h"
#include "settings/PinSetupController.h"

#include <memory>

namespace vessora::screens {
namespace {

using namespace vessora::core;
using testing::FakeHttpClient;
using testing::FakePlatform;
using testing::HeldHttpClient;

const QUrl kSettingsView(QStringLiteral("qrc:/qt/qml/Vessora/Settings/SettingsView.qml"));
const QUrl kReminderSettingsView(QStringLiteral("qrc:/qt/qml/Vessora/Settings/ReminderSettingsView.qml"));

// Idle starts no update check; the others start one, and all but Checking answer it through the
// held client.
enum class Check { Idle, Checking, UpToDate, Offline, Available };

class SettingsSceneDevice : public QObject {
public:
    // Builds the settings stack over the doubles in order: an onboarded journal, saved and
    // awaited; a report manager left with a saved draft and one queued report; the update manager;
    // and a PIN set-up controller on the store. The update check, if any, runs last.
    SettingsSceneDevice(SceneContext &ctx, Check check) : QObject(ctx.owner)
    {
        setSceneAppearance(ctx, false);

        fake.preferences.setValue(QString::fromLatin1(AppStore::kLanguagePreference), ctx.language);
        facilities = fake.platform();
        // Swaps in the held client before any manager is built over the facilities, so the update
        // check's request waits until held.answer is called.
        facilities.http = &held;
        diagnostics = std::make_unique<Diagnostics>(facilities);
        store = std::make_unique<AppStore>(facilities, diagnostics.get());
        // Awaited here so the journal is stored before the managers and the PIN controller are
        // built.
        QCoro::waitFor(store->save([](Journal &journal) {
            journal.onboarded = true;
            journal.profile.cycleLength = 29;
            journal.profile.periodLength = 5;
            journal.profile.hormonalContraception = true;
            journal.profile.reminders = true;
        }));
        reports::ReportConfig config;
        config.reportEndpoint = QUrl(QStringLiteral("https://reports.example/Qirel/api/report"));
        config.diagnosticsEndpoint = [] { return QString(); };
        reports = std::make_unique<reports::ReportManager>(facilities, config);
        reports->formState()->setFormText(QStringLiteral("draft"));
        reports->saveDraft(AppLanguage::vi);
        reports->enqueueReport("{}");
        updates = std::make_unique<UpdateManager>(facilities);
        pinSetup = std::make_unique<settings::PinSetupController>();
        pinSetup->setStore(store.get());

        // The offered release, 0.2.0 build 14, with notes in the scene's language; same, 0.1.1
        // build 1, is the reply for the up-to-date state.
        const QByteArray newer = ctx.language == QLatin1String("en")
            ? QByteArrayLiteral(R"({"version":"0.2.0","build":"14","notes":"A calmer calendar and clearer reminders.","manifest_url":"https://example.test/m.plist","page_url":"https://example.test/r"})")
            : QByteArrayLiteral(R"({"version":"0.2.0","build":"14","notes":"Lịch nhẹ nhàng hơn và nhắc nhở rõ ràng hơn.","manifest_url":"https://example.test/m.plist","page_url":"https://example.test/r"})");
        const QByteArray same = R"({"version":"0.1.1","build":"1","manifest_url":"https://example.test/m.plist","page_url":"https://example.test/r"})";
        // For Checking, the request is left held and never answered, so the check is still in
        // progress when the picture is taken.
        if (check != Check::Idle) {
            updates->startCheck(true);
            if (check == Check::UpToDate)
                held.answer(FakeHttpClient::reply(200, same));
            else if (check == Check::Offline)
                held.answer(FakeHttpClient::transportFailure());
            else if (check == Check::Available)
                held.answer(FakeHttpClient::reply(200, newer));
        }
    }
    // Frees the PIN controller, which holds the store, and the report and update managers before
    // the store; diagnostics goes after the store by declaration order.
    ~SettingsSceneDevice() override
    {
        pinSetup.reset();
        reports.reset();
        updates.reset();
        store.reset();
    }
    // Initial properties for the settings view: every object the device built apart from the
    // doubles.
    QVariantMap properties() const
    {
        return {{QStringLiteral("store"), QVariant::fromValue(store.get())},
                {QStringLiteral("reports"), QVariant::fromValue(reports.get())},
                {QStringLiteral("updates"), QVariant::fromValue(updates.get())},
                {QStringLiteral("diagnostics"), QVariant::fromValue(diagnostics.get())},
                {QStringLiteral("pinSetup"), QVariant::fromValue(pinSetup.get())}};
    }

    FakePlatform fake;
    // Replaces the facilities' HTTP client; its answer call is what completes the update check
    // here.
    HeldHttpClient held;
    platform::Platform facilities;
    std::unique_ptr<Diagnostics> diagnostics;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<reports::ReportManager> reports;
    std::unique_ptr<UpdateManager> updates;
    std::unique_ptr<settings::PinSetupController> pinSetup;
};

std::function<QVariantMap(SceneContext &)> settingsScene(Check check)
{
    // The device is parented to the scene's owner, so only its properties are kept here.
    return [check](SceneContext &ctx) { return (new SettingsSceneDevice(ctx, check))->properties(); };
}

QVariantMap remindersScene(SceneContext &ctx)
{
    auto *d = new SettingsSceneDevice(ctx, Check::Idle);
    // Schedules the reminders of the saved journal and waits for that to finish; the reminder view
    // gets only the store.
    QCoro::waitFor(d->store->scheduleReminders(false));
    return QVariantMap{{QStringLiteral("store"), QVariant::fromValue(d->store.get())}};
}

std::vector<Scene> settingsScenes()
{
    return {
        Scene{QStringLiteral("settings-update-idle"), kSettingsView, 390, 844, settingsScene(Check::Idle)},
        Scene{QStringLiteral("settings-update-checking"), kSettingsView, 390, 844, settingsScene(Check::Checking)},
        Scene{QStringLiteral("settings-update-up-to-date"), kSettingsView, 390, 844, settingsScene(Check::UpToDate)},
        Scene{QStringLiteral("settings-update-offline"), kSettingsView, 390, 844, settingsScene(Check::Offline)},
        Scene{QStringLiteral("settings-update-available"), kSettingsView, 390, 844, settingsScene(Check::Available)},
        // The whole page, long enough to show every card.
        Scene{QStringLiteral("settings-page"), kSettingsView, 390, 2300, settingsScene(Check::Idle)},
        Scene{QStringLiteral("settings-pin-sheet"), kSettingsView, 390, 844,
              [](SceneContext &ctx) {
                  auto *d = new SettingsSceneDevice(ctx, Check::Idle);
                  // Opens the PIN sheet with four digits already entered.
                  d->pinSetup->open();
                  d->pinSetup->setPin(QStringLiteral("2468"));
                  return d->properties();
              }},
        Scene{QStringLiteral("settings-reminders"), kReminderSettingsView, 390, 844, remindersScene},
        // The keyboard in the minute box, come by Tab.
        Scene{QStringLiteral("settings-reminders-minute-focused"), kReminderSettingsView, 390, 844, remindersScene,
              QString(),
              [](QQuickItem &screen) {
                  // Finds the minute field by its object name and focuses it with the Tab reason;
                  // if no such item exists, the picture is taken with nothing focused.
                  if (auto *minute = screen.findChild<QQuickItem *>(QStringLiteral("reminderMinute")))
                      minute->forceActiveFocus(Qt::TabFocusReason);
              }},
    };
}

// Registered at static initialisation under the group Settings.
const SceneRegistrar settingsScenesRegistrar(&settingsScenes);

} // namespace
} // namespace vessora::screens
