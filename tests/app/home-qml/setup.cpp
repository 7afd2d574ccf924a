// Qt Quick Tests of the home shell with the screens the app composes into it: `fixture` builds
// devices (a journal store over the platform doubles, with a fixed clock, the run's clinic
// facade and navigator over the device and, when asked, a stored clinic session) and answers what
// the doubles saw.
#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "packages/SymptomQuizStore.h"
#include "platform/Appearance.h"
#include "platform/Haptics.h"
#include "support/JournalSamples.h"
#include "support/StoreDevice.h"
#include "support/QuickTestSetup.h"

#include <QCoro/QCoroTask>
#include <QQmlEngine>

#include <memory>
#include <vector>

class HomeFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("vi"), now (ISO local date-time; "2026-03-11T09:00"), session (a clinic
    // role raw value stored before the shell starts; none by default), failWrites (journal saves
    // fail), clinicFile (the clinic store file's text found at start), sample (a JournalSamples
    // name; "empty"). Answers the store; its clinic facade comes from clinicOf, its navigator from
    // navigatorOf.
    Q_INVOKABLE QObject *makeStore(const QVariantMap &options)
    {
        auto device = std::make_unique<Device>();
        device->fake.clock.current =
            QDateTime::fromString(options.value(QStringLiteral("now"), QStringLiteral("2026-03-11T09:00")).toString(),
                                  Qt::ISODate);
        device->setLanguage(options.value(QStringLiteral("language"), QStringLiteral("vi")));
        const QString role = options.value(QStringLiteral("session")).toString();
        if (!role.isEmpty()) {
            vessora::clinic::ClinicServices services(vessora::clinic::ClinicServiceConfig::local(),
                                                     vessora::clinic::ClinicBuildMode::internalMock, device->platform);
            QCoro::waitFor(services.switchRole(*vessora::clinic::fromRawValue<vessora::clinic::ClinicRole>(role)));
        }
        const QString clinicFile = options.value(QStringLiteral("clinicFile")).toString();
        if (!clinicFile.isEmpty())
            device->fake.files.files.insert(device->fake.files.root() + QStringLiteral("/Vessora-ClinicMock/clinic-mock.json"),
                                            clinicFile.toUtf8());
        const vessora::core::Journal sample =
            vessora::testing::sampleJournal(options.value(QStringLiteral("sample")).toString());
        QCoro::waitFor(device->open()->save([&sample](vessora::core::Journal &journal) { journal = sample; }));
        device->fake.files.failWrites = options.value(QStringLiteral("failWrites"), false).toBool();
        // The app builds the facade beside the store, before any home shell.
        device->clinic = std::make_unique<vessora::clinic::ClinicServices>(
            vessora::clinic::ClinicServiceConfig::local(), vessora::clinic::ClinicBuildMode::internalMock,
            device->platform);
        QQmlEngine::setObjectOwnership(device->clinic.get(), QQmlEngine::CppOwnership);
        QObject *store = device->store.get();
        m_devices.push_back(std::move(device));
        return store;
    }
    // The clinic facade of the device of a store.
    Q_INVOKABLE QObject *clinicOf(QObject *store) const
    {
        for (const auto &device : m_devices) {
            if (device->store.get() == store)
                return device->clinic.get();
        }
        return nullptr;
    }
    // The navigator of the device of a store.
    Q_INVOKABLE QObject *navigatorOf(QObject *store) const
    {
        for (const auto &device : m_devices) {
            if (device->store.get() == store)
                return device->navigator.get();
        }
        return nullptr;
    }
    // How many packages and appointments the clinic facade of a store holds.
    Q_INVOKABLE QVariantMap clinicListSizes(QObject *store) const
    {
        const auto *clinic = static_cast<const vessora::clinic::ClinicServices *>(clinicOf(store));
        if (!clinic)
            return {};
        return {{QStringLiteral("packages"), int(clinic->packages().size())},
                {QStringLiteral("appointments"), int(clinic->appointments().size())}};
    }
    // Saves `note` as the note of the day `dayKey` in the journal of a store; answers whether the
    // save went through.
    Q_INVOKABLE bool saveNote(QObject *store, const QString &dayKey, const QString &note) const
    {
        auto *journalStore = qobject_cast<vessora::core::AppStore *>(store);
        return journalStore && QCoro::waitFor(journalStore->save([&](vessora::core::Journal &journal) {
                   journal.observations[dayKey].note = note;
               }));
    }
    // The journal of the last device as JSON text.
    Q_INVOKABLE QString journalJson() const
    {
        return m_devices.empty() ? QString() : QString::fromUtf8(m_devices.back()->store->journal().toJson());
    }
    // The quiz record the last device stored, as JSON text (empty when there is none).
    Q_INVOKABLE QString storedRecord() const
    {
        if (m_devices.empty())
            return {};
        const QVariant value =
            m_devices.back()->fake.preferences.value(QString::fromLatin1(vessora::packages::kLatestRecordPreference));
        return value.isValid() ? QString::fromUtf8(value.toByteArray()) : QString();
    }
    Q_INVOKABLE int selectionHaptics() const { return haptics ? haptics->selectionCount() : -1; }
    Q_INVOKABLE void setReduceMotion(bool on) { vessora::platform::Appearance::instance()->setReduceMotion(on); }
    void reset() { m_devices.clear(); }

    vessora::platform::Haptics *haptics = nullptr;

private:
    struct Device : vessora::testing::StoreDevice {
        std::unique_ptr<vessora::clinic::ClinicServices> clinic;
        ~Device() override { clinic.reset(); }
    };
    std::vector<std::unique_ptr<Device>> m_devices;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    HomeFixture fixture;
    vessora::testing::QuickTestSetup setup(&fixture, [&fixture] { fixture.reset(); });
    fixture.haptics = &setup.haptics();
    return setup.run(argc, argv, "app_home_qml", QUICK_TEST_SOURCE_DIR);
}

#include "setup.moc"
