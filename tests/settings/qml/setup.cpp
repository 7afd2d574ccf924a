// Qt Quick Tests of the settings screens: `fixture` builds a journal store and a diagnostics
// log over the platform doubles, with the collector's answer scripted.
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "support/StoreDevice.h"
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
        auto device = std::make_unique<vessora::testing::StoreDevice>();
        device->setLanguage(options.value(QStringLiteral("language"), QStringLiteral("vi")));
        const int status = options.value(QStringLiteral("status"), 200).toInt();
        device->fake.http.handler = [status](const vessora::platform::HttpRequest &) {
            return status ? vessora::testing::FakeHttpClient::reply(status)
                          : vessora::testing::FakeHttpClient::transportFailure();
        };
        device->open();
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
    std::vector<std::unique_ptr<vessora::testing::StoreDevice>> m_devices;
};

VESSORA_QUICK_TEST_MAIN(settings_qml, SettingsFixture)

#include "setup.moc"
