// Qt Quick Tests of the calendar, the daily log and period editor sheets, the cycle history and
// onboarding: `fixture` builds journal stores over the platform doubles (a fixed clock, a
// sample journal) and answers what the doubles and the encrypted journal hold.
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/SecureKeys.h"
#include "platform/Appearance.h"
#include "platform/Haptics.h"
#include "platform/QmlSetup.h"
#include "support/StoreDevice.h"
#include "support/QuickTestSetup.h"
#include "support/JournalSamples.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <memory>
#include <vector>

using namespace vessora;

class JournalFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("vi"), now (ISO local date-time; "2026-11-18T10:00"), sample (a
    // JournalSamples name; "empty"), onboarded (true), contraception (false), failWrites (journal
    // writes fail from the start). Answers the store.
    Q_INVOKABLE QObject *makeStore(const QVariantMap &options)
    {
        auto device = std::make_unique<Device>();
        device->fake.clock.current = QDateTime::fromString(
            options.value(QStringLiteral("now"), QStringLiteral("2026-11-18T10:00")).toString(), Qt::ISODate);
        device->setLanguage(options.value(QStringLiteral("language"), QStringLiteral("vi")));
        device->open();
        core::Journal journal = testing::sampleJournal(options.value(QStringLiteral("sample")).toString());
        journal.onboarded = options.value(QStringLiteral("onboarded"), true).toBool();
        journal.profile.hormonalContraception = options.value(QStringLiteral("contraception"), false).toBool();
        if (journal.onboarded)
            QCoro::waitFor(device->store->save([&](core::Journal &j) { j = journal; }));
        device->fake.files.failWrites = options.value(QStringLiteral("failWrites"), false).toBool();
        QObject *store = device->store.get();
        m_devices.push_back(std::move(device));
        return store;
    }

    // The navigator of the device of a store.
    Q_INVOKABLE QObject *navigatorOf(QObject *store)
    {
        Device *d = find(store);
        return d ? d->navigator.get() : nullptr;
    }

    Q_INVOKABLE void failWrites(QObject *store, bool fail)
    {
        if (Device *d = find(store))
            d->fake.files.failWrites = fail;
    }
    // The journal as written in the encrypted file, as JSON text (empty when unreadable).
    Q_INVOKABLE QVariantMap storedJournal(QObject *store) const
    {
        const Device *d = find(store);
        if (!d || !d->store->vault())
            return {};
        auto loaded = d->store->vault()->load();
        if (!loaded)
            return {};
        return QJsonDocument::fromJson(std::move(loaded).value().toJson()).object().toVariantMap();
    }
    // How many reminder runs started (each clears the pending reminders first) and how many
    // times notification permission was asked.
    Q_INVOKABLE int reminderRuns(QObject *store) const
    {
        const Device *d = find(store);
        return d ? int(d->fake.notifications.removals.size()) : -1;
    }
    Q_INVOKABLE int permissionRequests(QObject *store) const
    {
        const Device *d = find(store);
        return d ? d->fake.notifications.authorizationRequests : -1;
    }
    // Whether a PIN verifier is stored in the secret store.
    Q_INVOKABLE bool hasStoredPin(QObject *store) const
    {
        const Device *d = find(store);
        if (!d)
            return false;
        const auto data = d->store->keys().readData(QString::fromLatin1(core::SecureKeys::kPinVerifierAccount));
        return data && data->has_value();
    }
    Q_INVOKABLE void failSecretWrites(QObject *store, bool fail)
    {
        if (Device *d = find(store))
            d->fake.secrets.failWriteCode = fail ? -25300 : 0;
    }
    Q_INVOKABLE void setReduceMotion(bool on) { platform::Appearance::instance()->setReduceMotion(on); }
    // Selection haptics played so far (on the test's own Haptics).
    Q_INVOKABLE int selectionHaptics() const { return platform::Haptics::instance()->selectionCount(); }
    // Turns the accessibility layer on, as a screen reader on the desktop does: through the
    // platform's side, so the layer also sends its change events.
    Q_INVOKABLE void activateAccessibility()
    {
        if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
        QAccessible::setActive(true);
    }
    // What the desktop's accessibility bridge reads of an item: role, name and check state.
    Q_INVOKABLE QVariantMap accessible(QObject *item) const { return testing::accessibleReading(item); }
    // Counts the name changes the app's accessibility layer lets through to the desktop's
    // bridge from now on (the counter stands in for the bridge, behind the layer).
    Q_INVOKABLE void countNameChanges()
    {
        s_nameChanges = 0;
        if (!s_counting) {
            QAccessible::installUpdateHandler(&countingUpdateHandler);
            platform::installItemAccessibility();
            s_counting = true;
        }
    }
    Q_INVOKABLE int nameChanges() const { return s_nameChanges; }
    void reset()
    {
        m_devices.clear();
        if (s_counting) {
            QAccessible::installUpdateHandler(nullptr);
            platform::installItemAccessibility();
            s_counting = false;
        }
    }

private:
    using Device = testing::StoreDevice;
    static void countingUpdateHandler(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::NameChanged)
            ++s_nameChanges;
    }
    static inline bool s_counting = false;
    static inline int s_nameChanges = 0;
    Device *find(QObject *store) const
    {
        for (const auto &d : m_devices)
            if (d->store.get() == store)
                return d.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<Device>> m_devices;
};

VESSORA_QUICK_TEST_MAIN(tracking_journal_qml, JournalFixture)

#include "setup.moc"
