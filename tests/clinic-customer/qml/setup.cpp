// Qt Quick Tests of the clinic customer screens: `fixture` builds a journal store and a clinic
// facade over the platform doubles (the local store in memory behind the recording repository,
// on the doubles' fixed clock) in a chosen language and role, and reports the calls made.
#include "clinic/ClinicTestSupport.h"
#include "clinic/RecordingRepository.h"

#include "BuildSettings.h"
#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "support/StoreDevice.h"
#include "support/QuickTestSetup.h"

#include <QQmlEngine>

#include <memory>
#include <vector>

using namespace vessora::clinic;

class ClinicFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("vi"), role (a raw role; none: signed out), phone (signs in as the
    // customer of that phone with the demonstration code), name (the name a new customer of that
    // phone gives), failing (operation names the repository refuses from now on). Answers
    // { store, clinic }.
    Q_INVOKABLE QVariantMap makeDevice(const QVariantMap &options)
    {
        auto device = std::make_unique<Device>();
        device->setLanguage(options.value(QStringLiteral("language"), QStringLiteral("vi")));
        device->open();
        auto recording = std::make_unique<testing::RecordingRepository>(&device->fake.clock);
        device->repo = recording.get();
        device->clinic = std::make_unique<ClinicServices>(ClinicServiceConfig::local(), ClinicBuildMode::internalMock,
                                                          device->platform, std::move(recording));
        const auto role = fromRawValue<ClinicRole>(options.value(QStringLiteral("role")).toString());
        if (role)
            testing::await(device->clinic->switchRole(*role));
        const QString phone = options.value(QStringLiteral("phone")).toString();
        const QString name = options.value(QStringLiteral("name")).toString();
        if (!phone.isEmpty())
            (void)testing::await(device->clinic->verifyOTP(phone, QString::fromLatin1(vessora::build::kClinicDemoCode),
                                                           name.isEmpty() ? std::nullopt : std::optional(name)));
        for (const QVariant &name : options.value(QStringLiteral("failing")).toList())
            device->repo->failing.insert(name.toString());
        QQmlEngine::setObjectOwnership(device->clinic.get(), QQmlEngine::CppOwnership);
        const QVariantMap out{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                              {QStringLiteral("clinic"), QVariant::fromValue(device->clinic.get())}};
        m_devices.push_back(std::move(device));
        return out;
    }
    // How often the last device's repository was asked for the operation.
    Q_INVOKABLE int calls(const QString &operation) const
    {
        return m_devices.empty() ? -1 : int(m_devices.back()->repo->calls.count(operation));
    }
    // The id of the first visit the last device's clinic facade holds (empty when there is none).
    Q_INVOKABLE QString firstVisitID() const
    {
        if (m_devices.empty() || m_devices.back()->clinic->visitHistory().isEmpty())
            return {};
        return m_devices.back()->clinic->visitHistory().first().id;
    }
    // Makes the last device's repository refuse (or again accept) the operation.
    Q_INVOKABLE void setFailing(const QString &operation, bool failing)
    {
        if (m_devices.empty())
            return;
        if (failing)
            m_devices.back()->repo->failing.insert(operation);
        else
            m_devices.back()->repo->failing.remove(operation);
    }
    void reset() { m_devices.clear(); }

private:
    // The clinic facade goes before the store and the doubles.
    struct Device : vessora::testing::StoreDevice {
        testing::RecordingRepository *repo = nullptr;
        std::unique_ptr<ClinicServices> clinic;
        ~Device() override { clinic.reset(); }
    };
    std::vector<std::unique_ptr<Device>> m_devices;
};

VESSORA_QUICK_TEST_MAIN(clinic_customer_qml, ClinicFixture)

#include "setup.moc"
