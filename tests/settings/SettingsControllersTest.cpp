// The settings screens' state over the platform doubles: the cycle steppers and their saves,
// the PIN set-up rule and sheet, the reminder switches and the update card's states.
#include "settings/PinSetupController.h"
#include "settings/ReminderSettingsController.h"
#include "settings/SettingsController.h"
#include "settings/UpdateCardController.h"

#include "BuildSettings.h"
#include "reports/ReportTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::core;
using namespace vessora::settings;
using namespace vessora::testing;

namespace {

// A notification center whose delivery the test switches.
class SwitchingDeliveryCenter : public QObject, public FakeNotificationCenter {
    Q_OBJECT
public:
    // The delivery that delivery() reports; it starts at System until the test calls switchTo().
    vessora::platform::NotificationDelivery current = vessora::platform::NotificationDelivery::System;
    vessora::platform::NotificationDelivery delivery() const override { return current; }
    // Ties the caller's callback to deliverySwitched with the caller's object as context, so Qt
    // drops the connection when that object is destroyed.
    QMetaObject::Connection onDeliveryChanged(QObject *context, std::function<void()> changed) override
    {
        return connect(this, &SwitchingDeliveryCenter::deliverySwitched, context, std::move(changed));
    }
    // Stores the new delivery before emitting, so a listener that reads delivery() inside its
    // callback already sees the value it was told about.
    void switchTo(vessora::platform::NotificationDelivery delivery)
    {
        current = delivery;
        emit deliverySwitched();
    }

signals:
    void deliverySwitched();
};

// Members are built in declaration order: the fake first, then the platform taken from it, then
// the log over that platform. store, reports and updates stay null until start() runs.
struct SettingsDevice : ::testing::Test {
    FakePlatform fake;
    Platform platform = fake.platform();
    Diagnostics log{platform};
    std::unique_ptr<AppStore> store;
    std::unique_ptr<reports::ReportManager> reports;
    std::unique_ptr<UpdateManager> updates;

    // The language preference is written before the store is built, so a store that reads it at
    // construction gets the requested language. A second call replaces all three objects, while
    // the fake and its counters carry on, which is why the tests compare counts against snapshots.
    void start(const QString &language = QStringLiteral("en"))
    {
        fake.preferences.setValue(QStringLiteral("app-language"), language);
        store = std::make_unique<AppStore>(platform, &log);
        reports::ReportConfig config;
        config.reportEndpoint = QUrl(QStringLiteral("https://reports.example/Qirel/api/report"));
        reports = std::make_unique<reports::ReportManager>(platform, config);
        updates = std::make_unique<UpdateManager>(platform);
    }
    // Resolves a text key in the store's current language, so it needs start() first.
    QString text(const char *key) const { return localized(QString::fromLatin1(key), store->language()); }
    // Each reschedule removes the pending notifications first, so removals in the notification
    // double serve as the reschedule count.
    int reschedules() const { return int(fake.notifications.removals.size()); }
};

TEST_F(SettingsDevice, StepsStayInRangeSaveOnceAndRescheduleWithoutAsking)
{
    start();
    SettingsController settings;
    settings.setStore(store.get());
    // The cases show clamping: a cycle of 17 is stored as 18 and 61 as 60, and a period of 0 is
    // stored as 1 and 15 as 14. A clamped request still reports success.
    const struct {
        bool cycle;
        int asked;
        int stored;
    } cases[] = {
        {true, 29, 29}, {true, 61, 60}, {true, 17, 18}, {false, 6, 6}, {false, 0, 1}, {false, 15, 14},
    };
    for (const auto &c : cases) {
        // Counts taken before each case, so every step must add exactly one write and one
        // reschedule, even when the value was clamped.
        const int writes = fake.files.writeCount;
        const int before = reschedules();
        EXPECT_TRUE(c.cycle ? settings.setCycleLength(c.asked) : settings.setPeriodLength(c.asked));
        // Blocks until the save started by the setter has finished, so the stored value and the
        // counters can be read.
        QCoro::waitFor(settings.settled());
        EXPECT_EQ(c.cycle ? settings.cycleLength() : settings.periodLength(), c.stored) << c.asked;
        EXPECT_EQ(fake.files.writeCount, writes + 1) << c.asked;
        EXPECT_EQ(reschedules(), before + 1) << c.asked;
    }
    // Stepper changes reschedule reminders but never raise the notification permission prompt.
    EXPECT_EQ(fake.notifications.authorizationRequests, 0);
    // The labels show the last values stored (18 and 14), with a no-break space before the unit.
    EXPECT_EQ(settings.cycleLabel(), QStringLiteral("Cycle length: 18\u00a0days"));
    EXPECT_EQ(settings.periodLabel(), QStringLiteral("Period length: 14\u00a0days"));
}

TEST_F(SettingsDevice, AFailedSaveKeepsTheStoredValueShowsTheErrorAndReschedulesNothing)
{
    start();
    SettingsController settings;
    settings.setStore(store.get());
    // From here on, every journal write in the file double fails.
    fake.files.failWrites = true;
    QSignalSpy profile(&settings, &SettingsController::profileChanged);
    const int before = reschedules();
    // Each change shows at once; when its write fails, the control is told to show the stored
    // value again.
    const std::function<bool()> changes[] = {[&] { return settings.setCycleLength(35); },
                                             [&] { return settings.setHormonalContraception(true); },
                                             [&] { return settings.chooseFocus(2); }};
    for (const auto &change : changes) {
        EXPECT_TRUE(change());
        // Each change touches a different field, so one of these holds while its write is still
        // pending: the new value shows at once.
        EXPECT_TRUE(settings.cycleLength() == 35 || settings.hormonalContraception() || settings.focusIndex() == 2);
        // Cleared so that only the signals sent after the failed write are counted.
        profile.clear();
        QCoro::waitFor(settings.settled());
        // The failed write must emit profileChanged at least once so the control redraws with the
        // stored value.
        EXPECT_GE(profile.count(), 1);
    }
    // After all three failures the defaults are back: a 28-day cycle, no contraception and the
    // first focus.
    EXPECT_EQ(settings.cycleLength(), 28);
    EXPECT_FALSE(settings.hormonalContraception());
    EXPECT_EQ(settings.focusIndex(), 0);
    EXPECT_EQ(reschedules(), before);
    // The store keeps the key of the last save error.
    EXPECT_EQ(store->errorMessageKeyText(), QStringLiteral("error.vault_save"));
}

TEST_F(SettingsDevice, FocusLanguageAndReportState)
{
    start();
    SettingsController settings;
    settings.setStore(store.get());
    settings.setReports(reports.get());
    settings.setUpdates(updates.get());
    ASSERT_TRUE(QCoro::waitFor(store->save([](Journal &j) { j.profile.focus = QStringLiteral("Something else"); })));
    // A stored focus that matches none of the choices gives index -1.
    EXPECT_EQ(settings.focusIndex(), -1);
    // Choosing index 1 stores that choice's raw text, checked below, not a translated title.
    EXPECT_TRUE(settings.chooseFocus(1));
    QCoro::waitFor(settings.settled());
    EXPECT_EQ(store->journal().profile.focus, QStringLiteral("Monitor irregular cycles"));
    EXPECT_EQ(settings.focusIndex(), 1);

    // Read from the app info of the fake platform.
    EXPECT_EQ(settings.aboutLine(), QStringLiteral("Version 0.1.1 (1)"));
    QSignalSpy texts(&settings, &SettingsController::textsChanged);
    // Switching the language emits textsChanged and rebuilds the labels and focus titles in
    // Vietnamese.
    settings.setLanguage(AppLanguage::vi);
    EXPECT_GE(texts.count(), 1);
    EXPECT_EQ(settings.cycleLabel(), localizedFormat(QStringLiteral("settings.stepper_cycle"), AppLanguage::vi, 28));
    EXPECT_NE(settings.cycleLabel(), QStringLiteral("Cycle length: 28\u00a0days"));
    EXPECT_EQ(settings.focusOptions()->at(0).title, localizedFocus(QStringLiteral("Track cycles"), AppLanguage::vi));

    EXPECT_FALSE(settings.hasDraft());
    EXPECT_EQ(settings.queuedCount(), 0);
    // The settings rows follow the outbox's queue and the form state's draft as they change.
    QSignalSpy reportsState(&settings, &SettingsController::reportsStateChanged);
    // Each change to the outbox or the draft emits reportsStateChanged once: one after the enqueue
    // and a second after the saved draft.
    ASSERT_TRUE(reports->enqueueReport("{}"));
    EXPECT_EQ(reportsState.count(), 1);
    reports->formState()->setFormText(QStringLiteral("later"));
    reports->saveDraft(AppLanguage::vi);
    EXPECT_EQ(reportsState.count(), 2);
    EXPECT_TRUE(settings.hasDraft());
    EXPECT_EQ(settings.queuedCount(), 1);
    // Opening the form from settings shows it with the saved draft text.
    settings.openReportForm();
    EXPECT_TRUE(reports->showReportForm());
    EXPECT_EQ(reports->formText(), QStringLiteral("later"));

    EXPECT_FALSE(settings.hasPIN());
    ASSERT_TRUE(QCoro::waitFor(store->configurePIN(QStringLiteral("135790"))));
    EXPECT_TRUE(settings.hasPIN());
    // lockNow passes through to the store's lock.
    settings.lockNow();
    EXPECT_TRUE(store->locked());
}

// A language switch renews the focus options' texts in the same model, all at once (a picker
// handed another model falls back to its first row; one whose model is reset keeps its row and
// measures its texts again); no row comes, goes or moves, the stored choice keeps its place and
// its value, and nothing is saved.
TEST_F(SettingsDevice, ALanguageSwitchKeepsTheStoredFocusInPlace)
{
    // The store is rebuilt for each stored choice. settings lives inside the loop, so it is
    // destroyed before the next start() replaces the store it points to.
    for (const char *stored : {"Monitor irregular cycles", "Just exploring", "Track cycles"}) {
        SCOPED_TRACE(stored);
        start(QStringLiteral("vi"));
        SettingsController settings;
        settings.setStore(store.get());
        const QString focus = QString::fromLatin1(stored);
        ASSERT_TRUE(QCoro::waitFor(store->save([&focus](Journal &j) { j.profile.focus = focus; })));
        // The expected index is the stored choice's position in focusChoices().
        const int index = int(focusChoices().indexOf(focus));
        ASSERT_EQ(settings.focusIndex(), index);
        FocusOptionModel *options = settings.focusOptions();
        ASSERT_EQ(options->count(), 3);

        // These spies tell a model reset apart from rows being added, removed or moved.
        QSignalSpy reset(options, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(options, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(options, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(options, &QAbstractItemModel::rowsMoved);
        QSignalSpy profile(&settings, &SettingsController::profileChanged);
        const int writes = fake.files.writeCount;
        // The store starts in Vietnamese, so the first switch changes the language and the second
        // returns to it. Each switch must still reset the model.
        for (const AppLanguage language : {AppLanguage::en, AppLanguage::vi}) {
            const int resetsBefore = int(reset.count());
            settings.setLanguage(language);
            QCoro::waitFor(settings.settled());
            // The same model object is kept, so a bound picker keeps its row.
            EXPECT_EQ(settings.focusOptions(), options);
            EXPECT_EQ(reset.count(), resetsBefore + 1);
            EXPECT_EQ(options->count(), 3);
            // Raw values stay in focusChoices() order; only the titles follow the language.
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(options->at(i).raw, focusChoices().at(i));
                EXPECT_EQ(options->at(i).title, localizedFocus(focusChoices().at(i), language));
            }
            EXPECT_EQ(settings.focusIndex(), index);
        }
        EXPECT_EQ(inserted.count() + removed.count() + moved.count(), 0);
        EXPECT_EQ(profile.count(), 0);
        EXPECT_EQ(fake.files.writeCount, writes);
        EXPECT_EQ(store->journal().profile.focus, focus);
    }
}

// The cases cover five and seven digits, a letter, a mismatch, empty input, and six non-ASCII
// digits from two scripts. Only six ASCII digits typed the same way twice pass.
TEST(PinSetupRuleTest, SixAsciiDigitsTypedTwice)
{
    const struct {
        const char *pin;
        const char *confirmation;
        bool ok;
    } cases[] = {
        {"12345", "12345", false},
        {"123456", "123456", true},
        {"123456", "654321", false},
        {"1234567", "1234567", false},
        {"12a456", "12a456", false},
        {"١٢٣٤٥٦", "١٢٣٤٥٦", false}, // Arabic-Indic digits: twelve bytes
        {"１２３４５６", "１２３４５６", false},
        {"", "", false},
    };
    // The literals are UTF-8 source text, so they are decoded with fromUtf8 before the rule sees
    // them.
    for (const auto &c : cases)
        EXPECT_EQ(PinSetupController::saveRuleHolds(QString::fromUtf8(c.pin), QString::fromUtf8(c.confirmation)), c.ok)
            << c.pin;
}

TEST_F(SettingsDevice, ThePinSheetEmptiesItsFieldsOnEveryWayOut)
{
    start();
    // The sheet is tried twice, once closed with cancel() and once with dismissed(), and each must
    // leave both fields empty.
    PinSetupController sheet;
    sheet.setStore(store.get());
    for (int way = 0; way < 2; ++way) {
        sheet.open();
        // A confirmation alone can't be saved; the rule passes only once the PIN matches it.
        sheet.setConfirmation(QStringLiteral("246810")); // the confirmation first
        EXPECT_FALSE(sheet.canSave());
        sheet.setPin(QStringLiteral("246810"));
        EXPECT_TRUE(sheet.canSave());
        // Way 0 closes with cancel(), way 1 with dismissed().
        way == 0 ? sheet.cancel() : sheet.dismissed();
        EXPECT_FALSE(sheet.shown());
        EXPECT_TRUE(sheet.pin().isEmpty());
        EXPECT_TRUE(sheet.confirmation().isEmpty());
    }

    // A refused PIN keeps the sheet and its texts, and the alert names the keyring; a stored one
    // closes it.
    sheet.open();
    sheet.setPin(QStringLiteral("246810"));
    sheet.setConfirmation(QStringLiteral("246810"));
    // A nonzero code makes the secret-store double refuse the write.
    fake.secrets.failWriteCode = -25300;
    // save() reports that the attempt started; its outcome shows only after settled().
    EXPECT_TRUE(sheet.save());
    QCoro::waitFor(sheet.settled());
    EXPECT_TRUE(sheet.shown());
    EXPECT_EQ(sheet.pin(), QStringLiteral("246810"));
    EXPECT_TRUE(sheet.canSave());
    EXPECT_EQ(store->errorMessageKeyText(), QStringLiteral("error.configure_pin_keyring"));
    // Zero lets secret writes succeed again, so the same texts now save and close the sheet.
    fake.secrets.failWriteCode = 0;
    EXPECT_TRUE(sheet.save());
    QCoro::waitFor(sheet.settled());
    EXPECT_FALSE(sheet.shown());
    EXPECT_TRUE(sheet.pin().isEmpty());
    EXPECT_TRUE(store->hasPIN());
}

TEST_F(SettingsDevice, ReminderSwitchesRescheduleWithoutAskingOnlyApplyAsks)
{
    start();
    ReminderSettingsController reminders;
    reminders.setStore(store.get());

    // Turning a reminder on saves the profile but asks nothing. The status stays disabled until
    // apply().
    EXPECT_TRUE(reminders.setFlag(ReminderSettingsController::Flag::Daily, true));
    QCoro::waitFor(reminders.settled());
    EXPECT_TRUE(store->journal().profile.reminders);
    EXPECT_EQ(store->reminderStatusKey(), QStringLiteral("reminder.status_disabled"));
    EXPECT_EQ(fake.notifications.authorizationRequests, 0);

    // Changing the time saves it but leaves the status line unchanged.
    const QString status = reminders.status();
    EXPECT_TRUE(reminders.setTime(7, 45));
    QCoro::waitFor(reminders.settled());
    EXPECT_EQ(store->journal().profile.reminderHour, 7);
    EXPECT_EQ(store->journal().profile.reminderMinute, 45);
    EXPECT_EQ(reminders.status(), status);
    // Hour 24 is out of range, so it is refused without a save.
    EXPECT_FALSE(reminders.setTime(24, 0));

    // apply() is the only call here that asks for notification permission, and after it the
    // reminder is scheduled.
    reminders.apply();
    EXPECT_EQ(fake.notifications.authorizationRequests, 1);
    EXPECT_EQ(store->reminderStatusKey(), QStringLiteral("reminder.status_scheduled"));

    // With the daily reminder off, apply() reports the status off and does not ask again.
    EXPECT_TRUE(reminders.setFlag(ReminderSettingsController::Flag::Daily, false));
    EXPECT_TRUE(reminders.setFlag(ReminderSettingsController::Flag::Explicit, true));
    QCoro::waitFor(reminders.settled());
    reminders.apply();
    EXPECT_EQ(store->reminderStatusKey(), QStringLiteral("reminder.status_off"));
    EXPECT_EQ(fake.notifications.authorizationRequests, 1);

    fake.files.failWrites = true;
    QSignalSpy shown(&reminders, &ReminderSettingsController::profileChanged);
    // With writes failing, the switch shows on at once, then returns to the stored off.
    EXPECT_TRUE(reminders.setFlag(ReminderSettingsController::Flag::Pill, true));
    QCoro::waitFor(reminders.settled());
    EXPECT_FALSE(reminders.pill());
    EXPECT_GE(shown.count(), 2); // shown at once, then the stored value again
    EXPECT_FALSE(store->journal().profile.pillReminder);
}

TEST_F(SettingsDevice, ReminderDeliveryLineSaysWhetherRemindersComeWhileTheAppIsClosed)
{
    SwitchingDeliveryCenter center;
    // Swapped in before start(), so the objects that start() builds are given this center.
    platform.notifications = &center;
    start(QStringLiteral("vi"));
    ReminderSettingsController reminders;
    reminders.setStore(store.get());
    EXPECT_EQ(reminders.deliveryNote(), text("reminder.delivery_system"));
    // The check at the end also guards that each note resolves to text and not to its raw key.
    EXPECT_FALSE(reminders.deliveryNote().isEmpty());

    // No service manager: the app keeps them, and the line says so at once.
    QSignalSpy changed(&reminders, &ReminderSettingsController::deliveryNoteChanged);
    center.switchTo(vessora::platform::NotificationDelivery::AppOnly);
    // One deliveryNoteChanged per switch, emitted as the center signals, with no save or settle in
    // between.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reminders.deliveryNote(), text("reminder.delivery_app"));
    EXPECT_NE(reminders.deliveryNote(), text("reminder.delivery_system"));

    // The manager did not take a reminder (a unit it could not load): the line says that too.
    center.switchTo(vessora::platform::NotificationDelivery::AppAfterRefusal);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(reminders.deliveryNote(), text("reminder.delivery_refused"));
    EXPECT_NE(reminders.deliveryNote(), text("reminder.delivery_app"));
    EXPECT_FALSE(reminders.deliveryNote().startsWith(u"reminder."));
}

TEST_F(SettingsDevice, UpdateCardFollowsTheCheckState)
{
    HeldHttpClient held;
    // Held requests wait for held.answer(), so the card's state can be read while a check is in
    // flight.
    platform.http = &held;
    start();
    UpdateCardController card;
    card.setStore(store.get());
    card.setUpdates(updates.get());
    EXPECT_EQ(card.versionText(), QStringLiteral("LUMÁE 0.1.1 (1)"));
    EXPECT_EQ(card.checkTitle(), text("settings.check_updates"));
    EXPECT_TRUE(card.statusKind().isEmpty());

    // The newer reply carries version 0.2.0 build 14 against the running 0.1.1 build 1; the same
    // reply matches the running version.
    const QByteArray newer =
        R"({"version":"0.2.0","build":"14","notes":"Faster.","manifest_url":"https://example.test/m.plist","page_url":"https://example.test/r"})";
    const QByteArray same = R"({"version":"0.1.1","build":"1","manifest_url":"https://example.test/m.plist","page_url":"https://example.test/r"})";
    const struct {
        const char *name;
        std::optional<QByteArray> reply; // nothing: no connection
        QString statusKind;
        bool hasUpdate;
    } cases[] = {
        {"up to date", same, QStringLiteral("upToDate"), false},
        {"offline", std::nullopt, QStringLiteral("offline"), false},
        {"newer", newer, QString(), true},
    };
    for (const auto &c : cases) {
        card.check();
        EXPECT_TRUE(card.checking()) << c.name;
        EXPECT_EQ(card.checkTitle(), text("settings.checking_updates")) << c.name;
        EXPECT_TRUE(card.statusKind().isEmpty()) << c.name;
        // This second check is refused while the first one is pending; the request count of 3
        // below, one per case, shows it.
        card.check(); // refused while checking
        held.answer(c.reply ? FakeHttpClient::reply(200, *c.reply) : FakeHttpClient::transportFailure());
        EXPECT_FALSE(card.checking()) << c.name;
        // The status kind is upToDate or offline, and empty when an update is found, where the
        // card shows the update instead.
        EXPECT_EQ(card.statusKind(), c.statusKind) << c.name;
        EXPECT_EQ(card.hasUpdate(), c.hasUpdate) << c.name;
    }
    EXPECT_EQ(held.requests.size(), 3u);
    // The last case found the update, so the card shows the current and new version, the notes,
    // and no status text.
    EXPECT_EQ(card.versionArrow(), QStringLiteral("0.1.1 (1) → 0.2.0 (14)"));
    EXPECT_EQ(card.notes(), QStringLiteral("Faster."));
    EXPECT_EQ(card.statusText(), QString());
    // install() opens page_url, not manifest_url.
    card.install();
    ASSERT_FALSE(fake.urls.opened.isEmpty());
    EXPECT_EQ(fake.urls.opened.last(), QUrl(QStringLiteral("https://example.test/r")));
}

TEST(UpdateCardVersionTest, TheVersionLineReadsTheBuildsVersion)
{
    FakePlatform fake;
    Platform platform = fake.platform();
    // The app info comes from the build here instead of the fake, so the line must carry the
    // build's version and build number even without a store.
    platform.appInfo = platform::AppInfo::current();
    UpdateManager updates(platform);
    UpdateCardController card;
    card.setUpdates(&updates);
    EXPECT_EQ(card.versionText(), QStringLiteral("LUMÁE %1 (%2)").arg(QString::fromLatin1(build::kVersion),
                                                                       QString::fromLatin1(build::kBuildNumber)));
}

} // namespace

#include "SettingsControllersTest.moc"
