// A new user's first run in the real app: the root over the desktop platform (files in a
// temporary folder, the system keychain of the test session's D-Bus), the journal store, the
// update checker and the root controller, as the app builds them. `fixture` makes one such
// app per test and reads back what reached the disk and the keychain.
#include "core/AppStore.h"
#include "core/EncryptedVault.h"
#include "support/DesktopAppRun.h"
#include "support/QuickTestSetup.h"

#include <QFile>
#include <QJsonDocument>

#include <memory>
#include <vector>

using namespace vessora;

class JourneyFixture : public QObject {
    Q_OBJECT
public:
    // Only inside the test command's D-Bus session is there a keychain to write to.
    Q_INVOKABLE bool keychainAvailable() const { return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"); }

    // A first start: empty files, no PIN verifier left in the keychain. Answers the controller.
    Q_INVOKABLE QObject *makeApp()
    {
        auto app = std::make_unique<App>();
        (void)app->keys().removePINVerifier();
        QObject *controller = app->startRoot();
        m_apps.push_back(std::move(app));
        return controller;
    }

    // A start over: no journal on disk, but the keychain still holds the verifier of an earlier
    // journal's PIN `pin` (the folder deleted to start over, or a new install over a keyring that
    // kept its items). Answers the controller.
    Q_INVOKABLE QObject *makeAppOverAnEarlierPin(const QString &pin)
    {
        auto app = std::make_unique<App>();
        if (!app->keys().setPIN(pin))
            return nullptr;
        QObject *controller = app->startRoot();
        m_apps.push_back(std::move(app));
        return controller;
    }
    // A PIN set for the last app's journal from outside the app (as Settings would store it).
    Q_INVOKABLE bool setPinOutside(const QString &pin) const
    {
        const App *app = last();
        return app && app->keys().setPIN(pin);
    }

    // The journal file as written (empty when none), and whether it reads as plain JSON.
    Q_INVOKABLE bool journalFileIsEncrypted() const
    {
        const App *app = last();
        if (!app)
            return false;
        QFile file(core::EncryptedVault::journalPath(*app->facilities.files));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        return !bytes.isEmpty() && !bytes.contains("onboarded") && QJsonDocument::fromJson(bytes).isNull();
    }
    // The journal decrypted with the vault key from the keychain, by a second store over the same
    // files (as the next start would).
    Q_INVOKABLE QVariantMap journalOnNextStart() const
    {
        const App *app = last();
        if (!app)
            return {};
        core::AppStore next(app->facilities, app->diagnostics.get());
        if (!next.ready())
            return {{QStringLiteral("ready"), false}};
        QVariantMap out = QJsonDocument::fromJson(next.journal().toJson()).object().toVariantMap();
        out.insert(QStringLiteral("ready"), true);
        out.insert(QStringLiteral("locked"), next.locked());
        out.insert(QStringLiteral("hasPIN"), next.hasPIN());
        return out;
    }
    Q_INVOKABLE bool pinVerifierStored() const
    {
        const App *app = last();
        if (!app)
            return false;
        const auto data = app->keys().readData(QString::fromLatin1(core::SecureKeys::kPinVerifierAccount));
        return data && data->has_value();
    }
    void reset() { m_apps.clear(); }

private:
    using App = vessora::testing::DesktopAppRun;
    const App *last() const { return m_apps.empty() ? nullptr : m_apps.back().get(); }
    std::vector<std::unique_ptr<App>> m_apps;
};

VESSORA_QUICK_TEST_MAIN(app_journey_qml, JourneyFixture)

#include "setup.moc"
