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
#include "design/LUMAEAppear.h"
#include "reports/ReportManager.h"
#include "reports/ReportShotImageProvider.h"
#include "support/FakePlatform.h"
#include "support/QuickTestSetup.h"

#include <QAccessible>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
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
    // ({version, build, notes} offered by the manifest; none when absent), openElsewhere (false;
    // true: another run holds the data folder), unwritable (false; true: the data folder cannot
    // be written, so this run does not hold it), lockFileUnusable (false; true: something in the
    // lock file's place can neither be used nor replaced, so this run does not hold it).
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
        d.fake.files.heldElsewhere = options.value(QStringLiteral("openElsewhere"), false).toBool();
        d.fake.files.unwritable = options.value(QStringLiteral("unwritable"), false).toBool();
        d.fake.files.lockUnusable = options.value(QStringLiteral("lockFileUnusable"), false).toBool();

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
        // As in the app, a run without the data folder has no clinic facade.
        if (!d.fake.files.inUseElsewhere())
            d.clinic = std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                                clinic::ClinicBuildMode::internalMock, d.platform);
        core::Diagnostics *diagnostics = d.diagnostics.get();
        d.navigator = std::make_unique<core::Navigator>(d.fake.clock.now());
        d.controller = std::make_unique<app::RootController>(*d.store, *d.updates, *d.navigator, d.clinic.get(),
                                                             d.fake.preferences, [diagnostics] { return diagnostics; });
        QObject *controller = d.controller.get();
        QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        m_devices.push_back(std::move(device));
        return controller;
    }

    // True once what is under `under` stands still, as far as the keyboard and the eye are
    // concerned: every staggered entrance has run to its end, no stack pushes or pops, each tab
    // host shows its one page at full opacity (the page before it gone), and every sheet has
    // risen (opened) or is gone.
    Q_INVOKABLE bool settled(QObject *under) const
    {
        if (!under)
            return false;
        for (const design::LUMAEAppear *appear : under->findChildren<design::LUMAEAppear *>()) {
            if (appear->target() && appear->progress() < 1)
                return false;
        }
        QList<QObject *> objects = under->findChildren<QObject *>();
        objects.append(under);
        for (const QObject *object : std::as_const(objects)) {
            if (object->inherits("QQuickStackView") && object->property("busy").toBool())
                return false;
            const QMetaObject *type = object->metaObject();
            if (type->indexOfProperty("pages") >= 0 && type->indexOfProperty("current") >= 0) {
                const auto *tabHost = qobject_cast<const QQuickItem *>(object);
                const auto *page = qvariant_cast<QQuickItem *>(object->property("current"));
                if (tabHost && page && (page->opacity() < 1 || tabHost->childItems().size() > 1))
                    return false;
            }
            if (object->inherits("QQuickPopup") && type->indexOfProperty("shown") >= 0) {
                const bool shown = object->property("shown").toBool();
                if (shown ? !object->property("opened").toBool() : object->property("visible").toBool())
                    return false;
            }
        }
        return true;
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

    // What the controller's run wrote: files, preferences and keychain items.
    Q_INVOKABLE QVariantMap writes(QObject *controller) const
    {
        for (const auto &device : m_devices) {
            if (device->controller.get() == controller)
                return {{QStringLiteral("files"), device->fake.files.writeCount},
                        {QStringLiteral("preferences"), QStringList(device->fake.preferences.values.keys())},
                        {QStringLiteral("secrets"), device->fake.secrets.writes}};
        }
        return {};
    }

    // Makes the controller's journal writes fail (true) or work again (false).
    Q_INVOKABLE void failWrites(QObject *controller, bool fail)
    {
        for (const auto &device : m_devices) {
            if (device->controller.get() == controller)
                device->fake.files.failWrites = fail;
        }
    }

    // Makes the controller's notification centre hand its requests to the system (true) for as
    // long as the test says, as a slow service manager does, or be done (false).
    Q_INVOKABLE void setRemindersHandingOver(QObject *controller, bool handing)
    {
        for (const auto &device : m_devices) {
            if (device->controller.get() == controller)
                device->fake.notifications.handing = handing;
        }
    }

    // A report coordinator on the controller's device holding one captured screenshot, which
    // its floating thumbnail shows. `owner` is any item of the test: its engine serves the
    // coordinator's pictures, as the app's engine does.
    Q_INVOKABLE QObject *makeReportsWithAShot(QObject *controller, QObject *owner)
    {
        for (const auto &device : m_devices) {
            if (device->controller.get() != controller)
                continue;
            // A stepping clock, never advanced: the thumbnail's auto-hide does not come.
            Platform p = device->platform;
            p.clock = &device->reportsClock;
            device->reports = std::make_unique<reports::ReportManager>(p, reports::ReportConfig());
            device->reports->followNavigator(device->navigator.get());
            QImage shot(QSize(39, 84), QImage::Format_RGB32);
            shot.fill(Qt::darkMagenta);
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            shot.save(&buffer, "JPG");
            device->reports->addCapturedScreenshot(jpeg, device->reportsClock.now());
            QQmlEngine::setObjectOwnership(device->reports.get(), QQmlEngine::CppOwnership);
            if (QQmlEngine *engine = qmlEngine(owner)) {
                engine->removeImageProvider(QString::fromLatin1(reports::ReportShotsModel::kImageProvider));
                reports::ReportShotImageProvider::install(*engine, device->reports.get());
            }
            return device->reports.get();
        }
        return nullptr;
    }

    // Puts text on the clipboard, for a paste into a field.
    Q_INVOKABLE void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

    // The clipboard's text, after a copy or cut in a field.
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }

    // Turns the accessibility layer on, as a screen reader on the desktop does (before the
    // screens it reads are built): through the platform's side, so the items also send their
    // updates.
    Q_INVOKABLE void activateAccessibility() { testing::activateAccessibility(); }
    // And off again, as when the screen reader quits.
    Q_INVOKABLE void deactivateAccessibility() { testing::deactivateAccessibility(); }

    // What the desktop's accessibility bridge reads of an item through Qt's accessibility
    // interface: name, description, value, password state, and through the text interface the
    // whole text, its length and the text around the first, middle and last offsets by
    // character, word and line. Empty when the item has no accessible interface.
    Q_INVOKABLE QVariantMap accessibleText(QObject *item) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!iface)
            return {};
        QVariantMap read{
            {QStringLiteral("name"), iface->text(QAccessible::Name)},
            {QStringLiteral("description"), iface->text(QAccessible::Description)},
            {QStringLiteral("value"), iface->text(QAccessible::Value)},
            {QStringLiteral("password"), bool(iface->state().passwordEdit)},
            {QStringLiteral("editable"), iface->role() == QAccessible::EditableText},
        };
        QAccessibleTextInterface *text = iface->textInterface();
        if (!text)
            return read;
        const int count = text->characterCount();
        read.insert(QStringLiteral("characterCount"), count);
        QStringList pieces{text->text(0, -1), text->text(0, count)};
        for (int offset : {0, count / 2, std::max(0, count - 1)}) {
            for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary,
                                  QAccessible::NoBoundary}) {
                int start = 0;
                int end = 0;
                pieces << text->textAtOffset(offset, boundary, &start, &end)
                       << text->textBeforeOffset(offset, boundary, &start, &end)
                       << text->textAfterOffset(offset, boundary, &start, &end);
            }
        }
        read.insert(QStringLiteral("text"), pieces.first());
        read.insert(QStringLiteral("pieces"), pieces);
        return read;
    }

    // The role and states the desktop's bridge reads of an item (see accessibleReading()).
    Q_INVOKABLE QVariantMap accessible(QObject *item) const { return testing::accessibleReading(item); }

    // What a screen reader asks a text field for when the caret moves to `offset` by line: the
    // line at it, and the lines before and after it, each with its offsets, and the run of text
    // attributes that holds the offset. Empty when the item has no text interface.
    Q_INVOKABLE QVariantMap accessibleLines(QObject *item, int offset) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr;
        if (!text)
            return {};
        const auto line = [](const QString &read, int start, int end) {
            return QVariantMap{{QStringLiteral("text"), read}, {QStringLiteral("start"), start},
                               {QStringLiteral("end"), end}};
        };
        QVariantMap read{{QStringLiteral("caret"), text->cursorPosition()}};
        int start = 0;
        int end = 0;
        QString said = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        read.insert(QStringLiteral("at"), line(said, start, end));
        said = text->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end);
        read.insert(QStringLiteral("before"), line(said, start, end));
        said = text->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end);
        read.insert(QStringLiteral("after"), line(said, start, end));
        // The run of text attributes at the offset, which a screen reader reads the line by.
        text->attributes(offset, &start, &end);
        read.insert(QStringLiteral("run"), line(QString(), start, end));
        return read;
    }

    // The objectNames of the items under `root` (itself included) that the desktop's bridge
    // reads as focused, in the order a screen reader looking for the focused object meets them.
    Q_INVOKABLE QStringList focusedAccessibles(QQuickItem *root) const
    {
        QStringList names;
        if (!root)
            return names;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(root); iface && iface->state().focused)
            names << root->objectName();
        for (QQuickItem *child : root->childItems())
            names << focusedAccessibles(child);
        return names;
    }

    // The updates the app's accessibility layer lets through to the desktop's bridge from now on
    // (see recordAccessibleUpdates() in support/QuickTestSetup.h).
    Q_INVOKABLE void recordAccessibleUpdates() { testing::recordAccessibleUpdates(); }
    Q_INVOKABLE QVariantList accessibleUpdates() const { return testing::recordedAccessibleUpdates(); }

    // Runs one of the bridge's actions ("Toggle", "Press") on an item, as a screen reader does;
    // false when the item offers no such action.
    Q_INVOKABLE bool accessibleAction(QObject *item, const QString &action) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
        if (!actions || !actions->actionNames().contains(action))
            return false;
        actions->doAction(action);
        return true;
    }

    // The actions the bridge lists for an item, in its order (empty without an action interface).
    Q_INVOKABLE QStringList accessibleActions(QObject *item) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
        return actions ? actions->actionNames() : QStringList();
    }

    // Sets an item's value through the bridge's value interface, as voice control and switch
    // access do; false when the item has none.
    Q_INVOKABLE bool setAccessibleValue(QObject *item, const QVariant &value) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleValueInterface *values = iface ? iface->valueInterface() : nullptr;
        if (!values)
            return false;
        values->setCurrentValue(value);
        return true;
    }

    // The names a screen reader meets walking the accessibility tree down from `root`'s object
    // (itself included), as the bridge lists each object's children.
    Q_INVOKABLE QStringList accessibleTreeNames(QObject *root) const
    {
        QStringList names;
        const std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *iface, int depth) {
            if (!iface || depth > 64)
                return;
            names << iface->text(QAccessible::Name);
            for (int i = 0; i < iface->childCount(); ++i)
                walk(iface->child(i), depth + 1);
        };
        walk(root ? QAccessible::queryAccessibleInterface(root) : nullptr, 0);
        return names;
    }

    // The reminder time the controller's journal holds: {hour, minute}.
    Q_INVOKABLE QVariantMap storedReminderTime(QObject *controller) const
    {
        for (const auto &device : m_devices) {
            if (device->controller.get() == controller) {
                const core::Profile &profile = device->store->journal().profile;
                return {{QStringLiteral("hour"), int(profile.reminderHour)},
                        {QStringLiteral("minute"), int(profile.reminderMinute)}};
            }
        }
        return {};
    }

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
        std::unique_ptr<core::Navigator> navigator;
        std::unique_ptr<app::RootController> controller;
        SteppingClock reportsClock;
        std::unique_ptr<reports::ReportManager> reports;
        ~Device()
        {
            // The controller watches the store and the checker: it goes first.
            reports.reset();
            controller.reset();
            updates.reset();
            store.reset();
        }
    };
    std::vector<std::unique_ptr<Device>> m_devices;
};

} // namespace vessora::testing
