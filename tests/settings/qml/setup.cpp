// Qt Quick Tests of the settings screens: `fixture` builds a journal store and a diagnostics
// log over the platform doubles, with the collector's answer scripted.
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "support/FakePlatform.h"
#include "support/QuickTestSetup.h"

#include <QQmlEngine>

#include <memory>
#include <vector>

class SettingsFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("vi"), status (the collector's HTTP answer; 0 for no answer at all).
    // Answers { store, diagnostics }.
    Q_INVOKABLE QVariantMap makeDevice(const QVariantMap &options)
    {
        auto device = std::make_unique<Device>();
        device->fake.preferences.setValue(QStringLiteral("app-language"),
                                          options.value(QStringLiteral("language"), QStringLiteral("vi")));
        const int status = options.value(QStringLiteral("status"), 200).toInt();
        device->fake.http.handler = [status](const vessora::platform::HttpRequest &) {
            return status ? vessora::testing::FakeHttpClient::reply(status)
                          : vessora::testing::FakeHttpClient::transportFailure();
        };
        device->platform = device->fake.platform();
        device->diagnostics = std::make_unique<vessora::core::Diagnostics>(device->platform);
        device->store = std::make_unique<vessora::core::AppStore>(device->platform, device->diagnostics.get());
        for (QObject *object : {static_cast<QObject *>(device->store.get()), static_cast<QObject *>(device->diagnostics.get())})
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        const QVariantMap out{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                              {QStringLiteral("diagnostics"), QVariant::fromValue(device->diagnostics.get())}};
        m_devices.push_back(std::move(device));
        return out;
    }
    // Requests the collector received on the last device, and the stored endpoint preference.
    Q_INVOKABLE int requests() const { return m_devices.empty() ? -1 : int(m_devices.back()->fake.http.requests.size()); }
    Q_INVOKABLE QVariant endpointPreference() const
    {
        return m_devices.empty() ? QVariant() : m_devices.back()->fake.preferences.value(QStringLiteral("diagnostics-endpoint"));
    }
    void reset() { m_devices.clear(); }

private:
    struct Device {
        vessora::testing::FakePlatform fake;
        vessora::platform::Platform platform;
        std::unique_ptr<vessora::core::Diagnostics> diagnostics;
        std::unique_ptr<vessora::core::AppStore> store;
        ~Device() { store.reset(); }
    };
    std::vector<std::unique_ptr<Device>> m_devices;
};

VESSORA_QUICK_TEST_MAIN(settings_qml, SettingsFixture)

#include "setup.moc"
