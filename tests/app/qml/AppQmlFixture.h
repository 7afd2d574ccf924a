#pragma once

// Builds the root's objects over the platform doubles for Qt Quick Tests: a journal store
// in a chosen state, an update checker whose manifest offers a chosen release, and the root
// controller over both. Exposed to the tests as the context property `fixture`.

#include "app/RootController.h"
#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/SecureKeys.h"
#include "core/UpdateManager.h"
#include "support/FakePlatform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace vessora::testing {

class AppQmlFixture : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // options: ready (true; false: the keyring refuses every read), newUser (false; true: no
    // journal saved before), damagedJournal (false; true: the saved journal is tampered with),
    // onboarded (true), pin ("" for none; a PIN also locks the store), language ("vi"), update
    // ({version, build, notes} offered by the manifest; none when absent).
    Q_INVOKABLE QObject *makeController(const QVariantMap &options)
    {
        auto device = std::make_unique<Device>();
        Device &d = *device;
        d.fake.preferences.setValue(QStringLiteral("app-language"), options.value(QStringLiteral("language"), QStringLiteral("vi")));
        d.platform = d.fake.platform();
        d.diagnostics = std::make_unique<core::Diagnostics>(d.platform);
        if (!options.value(QStringLiteral("newUser"), false).toBool()) {
            core::AppStore first(d.platform, d.diagnostics.get());
            const bool onboarded = options.value(QStringLiteral("onboarded"), true).toBool();
            QCoro::waitFor(first.save([onboarded](core::Journal &journal) { journal.onboarded = onboarded; }));
        }
        if (options.value(QStringLiteral("damagedJournal"), false).toBool()) {
            QByteArray &bytes = d.fake.files.files[core::EncryptedVault::journalPath(d.fake.files)];
            bytes[20] = char(bytes[20] ^ 1);
        }
        const QString pin = options.value(QStringLiteral("pin")).toString();
        if (!pin.isEmpty())
            (void)core::SecureKeys(d.fake.secrets, QString::fromLatin1(core::AppStore::kKeychainService)).setPIN(pin);
        if (!options.value(QStringLiteral("ready"), true).toBool())
            d.fake.secrets.failReadCode = -25308;

        const QVariantMap update = options.value(QStringLiteral("update")).toMap();
        if (!update.isEmpty()) {
            QJsonObject manifest{
                {QStringLiteral("version"), update.value(QStringLiteral("version")).toString()},
                {QStringLiteral("build"), update.value(QStringLiteral("build")).toString()},
                {QStringLiteral("manifest_url"), QStringLiteral("https://example.test/manifest.plist")},
                {QStringLiteral("page_url"), QStringLiteral("https://example.test/release")},
            };
            if (update.contains(QStringLiteral("notes")))
                manifest.insert(QStringLiteral("notes"), update.value(QStringLiteral("notes")).toString());
            const QByteArray body = QJsonDocument(manifest).toJson(QJsonDocument::Compact);
            d.fake.http.handler = [body](const HttpRequest &) { return FakeHttpClient::reply(200, body); };
        }

        d.store = std::make_unique<core::AppStore>(d.platform, d.diagnostics.get());
        d.updates = std::make_unique<core::UpdateManager>(d.platform);
        d.clinic = std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                            clinic::ClinicBuildMode::internalMock, d.platform);
        core::Diagnostics *diagnostics = d.diagnostics.get();
        d.controller = std::make_unique<app::RootController>(*d.store, *d.updates, d.clinic.get(), d.fake.preferences,
                                                             [diagnostics] { return diagnostics; });
        QObject *controller = d.controller.get();
        QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        m_devices.push_back(std::move(device));
        return controller;
    }

    // Runs the controller's scene-phase handler: "active", "inactive" or "background".
    Q_INVOKABLE void setPhase(QObject *controller, const QString &phase)
    {
        auto *root = qobject_cast<app::RootController *>(controller);
        if (!root)
            return;
        root->handleScenePhaseChange(phase == QLatin1String("active")     ? ScenePhase::Active
                                     : phase == QLatin1String("inactive") ? ScenePhase::Inactive
                                                                          : ScenePhase::Background);
    }

    // Lets the controller's keyring answer again (true) or refuse every read (false).
    Q_INVOKABLE void setKeyringAnswers(QObject *controller, bool answers)
    {
        for (const auto &device : m_devices) {
            if (device->controller.get() == controller)
                device->fake.secrets.failReadCode = answers ? 0 : -25308;
        }
    }

    // How many manifest requests the controller's update checker made.
    Q_INVOKABLE int manifestRequests(QObject *controller) const
    {
        for (const auto &device : m_devices) {
            if (device->controller.get() == controller)
                return int(device->fake.http.requests.size());
        }
        return -1;
    }

    // Makes the controller's journal writes fail (true) or work again (false).
    Q_INVOKABLE void failWrites(QObject *controller, bool fail)
    {
        for (const auto &device : m_devices) {
            if (device->controller.get() == controller)
                device->fake.files.failWrites = fail;
        }
    }

    // Puts text on the clipboard, for a paste into a field.
    Q_INVOKABLE void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

    // Frees every object made so far (call from cleanup(), after the screens are gone).
    Q_INVOKABLE void reset() { m_devices.clear(); }

private:
    struct Device {
        FakePlatform fake;
        Platform platform;
        std::unique_ptr<core::Diagnostics> diagnostics;
        std::unique_ptr<core::AppStore> store;
        std::unique_ptr<core::UpdateManager> updates;
        std::unique_ptr<clinic::ClinicServices> clinic;
        std::unique_ptr<app::RootController> controller;
        ~Device()
        {
            // The controller watches the store and the checker: it goes first.
            controller.reset();
            updates.reset();
            store.reset();
        }
    };
    std::vector<std::unique_ptr<Device>> m_devices;
};

} // namespace vessora::testing
