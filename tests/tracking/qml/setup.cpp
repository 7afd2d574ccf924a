// Qt Quick Tests of the home shell and the Today screen: `fixture` builds devices (a journal
// store over the platform doubles, with a fixed clock and, when asked, a stored clinic session)
// and answers what the doubles saw.
#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "platform/Appearance.h"
#include "platform/Haptics.h"
#include "support/StoreDevice.h"
#include "support/QuickTestSetup.h"

#include <QCoro/QCoroTask>
#include <QQmlEngine>

#include <memory>
#include <vector>

class TrackingFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("vi"), now (ISO local date-time; "2026-03-11T09:00"), session (a clinic
    // role raw value stored before the shell starts; none by default), failWrites (journal saves
    // fail), clinicFile (the clinic store file's text found at start). Answers the store.
    Q_INVOKABLE QObject *makeStore(const QVariantMap &options)
    {
        auto device = std::make_unique<vessora::testing::StoreDevice>();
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
        device->open()->save([](vessora::core::Journal &journal) { journal.onboarded = true; });
        device->fake.files.failWrites = options.value(QStringLiteral("failWrites"), false).toBool();
        QObject *store = device->store.get();
        m_devices.push_back(std::move(device));
        return store;
    }
    // The journal of the last device as JSON text.
    Q_INVOKABLE QString journalJson() const
    {
        return m_devices.empty() ? QString() : QString::fromUtf8(m_devices.back()->store->journal().toJson());
    }
    Q_INVOKABLE int selectionHaptics() const { return haptics ? haptics->selectionCount() : -1; }
    Q_INVOKABLE void setReduceMotion(bool on) { vessora::platform::Appearance::instance()->setReduceMotion(on); }
    void reset() { m_devices.clear(); }

    vessora::platform::Haptics *haptics = nullptr;

private:
    std::vector<std::unique_ptr<vessora::testing::StoreDevice>> m_devices;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    TrackingFixture fixture;
    vessora::testing::QuickTestSetup setup(&fixture, [&fixture] { fixture.reset(); });
    fixture.haptics = &setup.haptics();
    return setup.run(argc, argv, "tracking_qml", QUICK_TEST_SOURCE_DIR);
}

#include "setup.moc"
