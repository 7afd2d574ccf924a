// Qt Quick Tests of the clinic customer screens: `fixture` builds a journal store and a clinic
// facade over the platform doubles (the local store in memory behind the recording repository,
// on the doubles' fixed clock) in a chosen language and role, and reports the calls made.
#include "clinic/ClinicTestSupport.h"
#include "clinic/RecordingRepository.h"

#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "platform/Fonts.h"
#include "platform/QmlSetup.h"
#include "support/FakePlatform.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

using namespace vessora::clinic;

class ClinicFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("vi"), role (a raw role; none: signed out), failing (operation names
    // the repository refuses from now on). Answers { store, clinic }.
    Q_INVOKABLE QVariantMap makeDevice(const QVariantMap &options)
    {
        auto device = std::make_unique<Device>();
        device->fake.preferences.setValue(QStringLiteral("app-language"),
                                          options.value(QStringLiteral("language"), QStringLiteral("vi")));
        device->platform = device->fake.platform();
        device->store = std::make_unique<vessora::core::AppStore>(device->platform);
        auto recording = std::make_unique<testing::RecordingRepository>(&device->fake.clock);
        device->repo = recording.get();
        device->clinic = std::make_unique<ClinicServices>(ClinicServiceConfig::local(), ClinicBuildMode::internalMock,
                                                          device->platform, std::move(recording));
        const auto role = fromRawValue<ClinicRole>(options.value(QStringLiteral("role")).toString());
        if (role)
            testing::await(device->clinic->switchRole(*role));
        for (const QVariant &name : options.value(QStringLiteral("failing")).toList())
            device->repo->failing.insert(name.toString());
        QQmlEngine::setObjectOwnership(device->store.get(), QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(device->clinic.get(), QQmlEngine::CppOwnership);
        const QVariantMap out{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                              {QStringLiteral("clinic"), QVariant::fromValue(device->clinic.get())}};
        devices_.push_back(std::move(device));
        return out;
    }
    // How often the last device's repository was asked for the operation.
    Q_INVOKABLE int calls(const QString &operation) const
    {
        return devices_.empty() ? -1 : int(devices_.back()->repo->calls.count(operation));
    }
    // Makes the last device's repository refuse (or again accept) the operation.
    Q_INVOKABLE void setFailing(const QString &operation, bool failing)
    {
        if (devices_.empty())
            return;
        if (failing)
            devices_.back()->repo->failing.insert(operation);
        else
            devices_.back()->repo->failing.remove(operation);
    }
    void reset() { devices_.clear(); }

private:
    struct Device {
        vessora::testing::FakePlatform fake;
        vessora::platform::Platform platform;
        std::unique_ptr<vessora::core::AppStore> store;
        testing::RecordingRepository *repo = nullptr;
        std::unique_ptr<ClinicServices> clinic;
        ~Device()
        {
            clinic.reset();
            store.reset();
        }
    };
    std::vector<std::unique_ptr<Device>> devices_;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { vessora::platform::installBundledFonts(); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        vessora::platform::configureQmlEngine(*engine);
        vessora::core::Localizer::instance().addEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &fixture_);
    }
    void cleanupTestCase() { fixture_.reset(); }

private:
    ClinicFixture fixture_;
};

QUICK_TEST_MAIN_WITH_SETUP(clinic_customer_qml, Setup)

#include "setup.moc"
