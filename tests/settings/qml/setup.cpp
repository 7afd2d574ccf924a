// Qt Quick Tests of the settings screens: `fixture` builds a journal store and a diagnostics
// log over the platform doubles, with the collector's answer scripted.
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "support/StoreDevice.h"
#include "support/QuickTestSetup.h"
#include "core/UpdateManager.h"
#include "reports/ReportManager.h"
#include "reports/ReportTestSupport.h"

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
    // The settings screen's objects: { store, diagnostics, reports, updates }. options: language
    // ("vi"), failWrites (journal saves fail), queued (reports waiting), draft (a saved draft).
    Q_INVOKABLE QVariantMap makeSettings(const QVariantMap &options)
    {
        auto device = std::make_unique<SettingsDevice>();
        device->setLanguage(options.value(QStringLiteral("language"), QStringLiteral("vi")));
        device->platform.http = &device->held; // update checks wait for answerCheck()
        device->open();
        vessora::reports::ReportConfig config;
        config.reportEndpoint = QUrl(QStringLiteral("https://reports.example/Qirel/api/report"));
        device->reports = std::make_unique<vessora::reports::ReportManager>(device->platform, config);
        device->updates = std::make_unique<vessora::core::UpdateManager>(device->platform);
        for (int i = 0; i < options.value(QStringLiteral("queued")).toInt(); ++i)
            device->reports->enqueueReport("{}");
        if (options.value(QStringLiteral("draft")).toBool()) {
            device->reports->formState()->setFormText(QStringLiteral("draft"));
            device->reports->saveDraft(vessora::core::AppLanguage::vi);
        }
        device->fake.files.failWrites = options.value(QStringLiteral("failWrites")).toBool();
        for (QObject *o : {static_cast<QObject *>(device->reports.get()), static_cast<QObject *>(device->updates.get())})
            QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
        const QVariantMap out{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                              {QStringLiteral("diagnostics"), QVariant::fromValue(device->diagnostics.get())},
                              {QStringLiteral("reports"), QVariant::fromValue(device->reports.get())},
                              {QStringLiteral("updates"), QVariant::fromValue(device->updates.get())}};
        m_devices.push_back(std::move(device));
        return out;
    }
    // Answers the waiting update check of the last device: "same" (nothing newer), "newer" or
    // anything else (no connection).
    Q_INVOKABLE void answerCheck(const QString &answer)
    {
        auto *device = static_cast<SettingsDevice *>(m_devices.back().get());
        const QByteArray same = R"({"version":"0.1.1","build":"1","manifest_url":"https://example.test/m.plist","page_url":"https://example.test/r"})";
        const QByteArray newer = R"({"version":"0.2.0","build":"14","notes":"Faster.","manifest_url":"https://example.test/m.plist","page_url":"https://example.test/r"})";
        device->held.answer(answer == QLatin1String("same")    ? vessora::testing::FakeHttpClient::reply(200, same)
                            : answer == QLatin1String("newer") ? vessora::testing::FakeHttpClient::reply(200, newer)
                                                               : vessora::testing::FakeHttpClient::transportFailure());
    }
    // Journal writes and reminder reschedules on the last device.
    Q_INVOKABLE int journalWrites() const { return m_devices.back()->fake.files.writeCount; }
    // The focus stored in the last device's journal.
    Q_INVOKABLE QString storedFocus() const { return m_devices.back()->store->journal().profile.focus; }
    Q_INVOKABLE int reschedules() const { return int(m_devices.back()->fake.notifications.removals.size()); }
    // Requests the collector received on the last device, and the stored endpoint preference.
    Q_INVOKABLE int requests() const { return m_devices.empty() ? -1 : int(m_devices.back()->fake.http.requests.size()); }
    Q_INVOKABLE QVariant endpointPreference() const
    {
        return m_devices.empty() ? QVariant() : m_devices.back()->fake.preferences.value(QStringLiteral("diagnostics-endpoint"));
    }
    void reset() { m_devices.clear(); }

private:
    struct SettingsDevice : vessora::testing::StoreDevice {
        vessora::testing::HeldHttpClient held;
        std::unique_ptr<vessora::reports::ReportManager> reports;
        std::unique_ptr<vessora::core::UpdateManager> updates;
        ~SettingsDevice() override
        {
            reports.reset();
            updates.reset();
        }
    };
    std::vector<std::unique_ptr<vessora::testing::StoreDevice>> m_devices;
};

VESSORA_QUICK_TEST_MAIN(settings_qml, SettingsFixture)

#include "setup.moc"
