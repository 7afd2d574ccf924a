// The clinic facade: its start, the refresh order with failing lists, sign-in, sign-out, the
// role switch with the staff shell flag, writes and their refresh, change-only notifications and
// reminder notifications.
#include "ClinicTestSupport.h"
#include "RecordingRepository.h"

#include "BuildSettings.h"
#include "clinic/ClinicServices.h"
#include "clinic/RemoteClinicRepository.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace vessora::clinic;
using namespace vessora::clinic::testing;
using vessora::core::AppLanguage;
using vessora::testing::FakePlatform;

namespace {

// In-memory files whose renames can be made to fail.
class MoveRefusingFiles : public vessora::testing::MemoryAppFiles {
public:
    // With canMove false every rename fails without touching the stored files.
    bool move(const QString &from, const QString &to) override { return canMove && MemoryAppFiles::move(from, to); }
    bool canMove = true;
};

// The facade on a recording repository; `repo` stays owned by the facade.
struct Harness {
    // fake is declared first, so it is built before the services that use its clock and platform
    // and is destroyed after them.
    explicit Harness(ClinicBuildMode mode = ClinicBuildMode::internalMock)
    {
        // The facade takes ownership of the repository. repo keeps a raw pointer that stays valid
        // only as long as services lives.
        auto recording = std::make_unique<RecordingRepository>(&fake.clock);
        repo = recording.get();
        services = std::make_unique<ClinicServices>(ClinicServiceConfig::local(), mode, fake.platform(),
                                                    std::move(recording));
    }
    FakePlatform fake;
    RecordingRepository *repo = nullptr;
    std::unique_ptr<ClinicServices> services;
};

// Records the names of the list signals in the order they fire.
QStringList *watchLists(ClinicServices &s, QObject *context)
{
    // The list is freed when context is destroyed. The connections use context as their receiver,
    // so they end at the same moment and never append to freed memory.
    auto *names = new QStringList;
    QObject::connect(context, &QObject::destroyed, [names] { delete names; });
    const QList<QPair<QString, void (ClinicServices::*)()>> signals_ = {
        {"packages", &ClinicServices::packagesChanged},
        {"preRegistrations", &ClinicServices::preRegistrationsChanged},
        {"appointments", &ClinicServices::appointmentsChanged},
        {"chatThreads", &ClinicServices::chatThreadsChanged},
        {"visitHistory", &ClinicServices::visitHistoryChanged},
        {"dailyCheckIns", &ClinicServices::dailyCheckInsChanged},
        {"customers", &ClinicServices::customersChanged},
        {"orders", &ClinicServices::ordersChanged},
        {"carePlans", &ClinicServices::carePlansChanged},
        {"reminders", &ClinicServices::remindersChanged},
    };
    // The init-capture copies each name into its lambda, so the text outlives the loop.
    for (const auto &[name, signal] : signals_)
        QObject::connect(&s, signal, context, [names, name = name] { names->append(name); });
    return names;
}

} // namespace

TEST(ClinicServices, FreshFacadeSeedsTheStoreAndStartsEmpty)
{
    FakePlatform fake;
    // Built without a repository argument, the facade creates its own local store on the fake
    // files.
    ClinicServices services(ClinicServiceConfig::local(), ClinicBuildMode::internalMock, fake.platform());
    // The store loads (here: seeds) on its own thread; the facade says when it is done.
    EXPECT_FALSE(services.storeReady());
    QSignalSpy ready(&services, &ClinicServices::storeReadyChanged);
    // Waits up to five seconds for the background load to finish.
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_TRUE(services.storeReady());
    EXPECT_TRUE(services.storeNotice().isEmpty());
    // The seed file is written under the fake files' root.
    EXPECT_TRUE(fake.files.files.contains("/memory/Vessora-ClinicMock/clinic-mock.json"));
    // Before sign-in only the package catalogue is filled. Every personal and staff list is empty
    // and every view flag is off.
    EXPECT_EQ(services.packages(), ServicePackage::catalog());
    EXPECT_FALSE(services.session().has_value());
    EXPECT_FALSE(services.isSignedIn());
    EXPECT_FALSE(services.showsStaffShell());
    EXPECT_TRUE(services.appointments().isEmpty());
    EXPECT_TRUE(services.reminders().isEmpty());
    EXPECT_FALSE(services.previewPersonalTracker() || services.showSignInSheet() || services.showRoleSwitcher());
    EXPECT_FALSE(services.reminderNotificationNote().has_value());
    // The QML session property is null while there is no session.
    EXPECT_TRUE(services.property("session").isNull());
    EXPECT_EQ(services.config(), ClinicServiceConfig::local());
}

TEST(ClinicServices, AStoreFileThatWasNotUsedIsNamedInTheNoticeWithWhereItWasKept)
{
    // This sample's schema version is one past the supported one.
    auto newer = ClinicMockSnapshot::sample(fixedNow());
    newer.schemaVersion = ClinicMockSnapshot::kSchemaVersion + 1;
    struct Case {
        const char *what;
        QByteArray bytes;
        bool canMove;
        QString notice;
        QString aside; // after the store path
    };
    // Each case gives the bytes at the store path, whether moves work, the expected notice key and
    // the suffix expected on the copy set aside.
    const QList<Case> cases = {
        {"damaged", "{\"schemaVersion\": 1, \"orders\": [", true, "clinic.store.notice_unreadable",
         ".unreadable-20260315T020000Z"},
        {"newer schema", newer.encode(), true, "clinic.store.notice_newer", ".newer-20260315T020000Z"},
        {"damaged and cannot be kept aside", "garbage", false, "clinic.store.notice_not_kept", ""},
        {"readable", ClinicMockSnapshot::sample(fixedNow()).encode(), true, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform fake;
        MoveRefusingFiles files;
        files.canMove = c.canMove;
        // Failing the writes too stops the fallback copy, so nothing is set aside.
        files.failWrites = !c.canMove; // the copy after a failed rename fails too
        files.files.insert(storePath(files), c.bytes);
        auto platform = fake.platform();
        platform.files = &files;
        ClinicServices services(ClinicServiceConfig::local(), ClinicBuildMode::internalMock, platform);
        // The spies attach after construction. The notice still reaches them because it arrives
        // with the background load.
        QSignalSpy noticeChanged(&services, &ClinicServices::storeNoticeChanged);
        QSignalSpy ready(&services, &ClinicServices::storeReadyChanged);
        ASSERT_TRUE(ready.wait(5000));
        EXPECT_EQ(services.storeNotice(), c.notice);
        EXPECT_EQ(services.property("storeNotice").toString(), c.notice);
        // The notice signal fires once when there is a notice, and not at all for a readable file.
        EXPECT_EQ(noticeChanged.count(), c.notice.isEmpty() ? 0 : 1);
        const QString aside = c.aside.isEmpty() ? QString() : storePath(files) + c.aside;
        EXPECT_EQ(services.storeNoticePath(), aside);
        if (!aside.isEmpty()) {
            // The copy set aside holds exactly the original bytes.
            EXPECT_EQ(files.files.value(aside), c.bytes);
        }
        // The store keeps its original bytes only when the file was read as is or could not be
        // moved. Otherwise it is replaced by a fresh seed.
        EXPECT_EQ(files.files.value(storePath(files)) == c.bytes, c.notice.isEmpty() || !c.canMove);
    }
}

TEST(ClinicServices, RefreshLoadsInOrderAndAFailingListStaysEmpty)
{
    Harness h;
    // A manager session fills the staff lists before the refresh is observed.
    await(h.services->switchRole(ClinicRole::manager));
    ASSERT_TRUE(h.services->showsStaffShell());
    EXPECT_FALSE(h.services->chatThreads().isEmpty());
    EXPECT_FALSE(h.services->customers().isEmpty());

    h.repo->calls.clear();
    // These two list calls fail during the refresh below.
    h.repo->failing = {"listChatThreads", "listOrders"};
    QObject context;
    QStringList *changed = watchLists(*h.services, &context);
    await(h.services->refresh());
    // The refresh asks for all ten lists in this fixed order, whatever fails along the way.
    EXPECT_EQ(h.repo->calls,
              (QStringList{"listPackages", "listPreRegistrations", "listAppointments", "listChatThreads",
                           "listVisitHistory", "listDailyCheckIns", "listOrders", "listCarePlans", "listCustomers",
                           "listReminders"}));
    // The other eight lists come back equal to what was held, so only the two that fell to empty
    // notify.
    EXPECT_EQ(*changed, (QStringList{"chatThreads", "orders"})) << "only the lists that changed notify";
    EXPECT_TRUE(h.services->chatThreads().isEmpty());
    EXPECT_TRUE(h.services->orders().isEmpty());
    // A failure empties only its own list. The other lists keep the repository's answers.
    EXPECT_EQ(h.services->appointments().size(), 3);
    EXPECT_EQ(h.services->carePlans().size(), 2);
    EXPECT_EQ(h.services->customers().size(), 3);
    EXPECT_EQ(h.services->reminders().size(), 3);
    EXPECT_EQ(h.services->reminders().first().id, "rem-demo-01");

    // The packages fall back to the catalogue; the other lists load again.
    h.repo->failing = {"listPackages"};
    changed->clear();
    await(h.services->refresh());
    EXPECT_EQ(h.services->packages(), ServicePackage::catalog());
    // Packages fall back to the catalogue, which equals what was held, so they stay quiet. Chat
    // threads and orders load again and notify.
    EXPECT_EQ(*changed, (QStringList{"chatThreads", "orders"}));
}

TEST(ClinicServices, CustomerSignInLoadsOwnRecordsAndNoStaffLists)
{
    Harness h;
    h.services->setPreviewPersonalTracker(true);
    // A wrong code gives invalidOTP, keeps the preview flag and triggers no list calls.
    const auto refused = await(h.services->verifyOTP("0909123456", "111111", std::nullopt));
    EXPECT_EQ(refused.error(), ClinicAPIError::invalidOTP());
    EXPECT_FALSE(h.services->session().has_value());
    EXPECT_TRUE(h.services->previewPersonalTracker());
    EXPECT_EQ(h.repo->calls, QStringList{"verifyOTP"}) << "no refresh after a refusal";

    QSignalSpy signedIn(h.services.get(), &ClinicServices::isSignedInChanged);
    // A successful sign-in signals exactly once and ends the preview.
    ASSERT_TRUE(await(h.services->verifyOTP("0909123456", kDemoCode, std::nullopt)).has_value());
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_TRUE(h.services->isSignedIn());
    EXPECT_FALSE(h.services->showsStaffShell());
    EXPECT_FALSE(h.services->previewPersonalTracker());
    EXPECT_EQ(h.services->session()->customerID, "cust-demo-01");
    // A customer gets their own appointments, visits and orders, while the customer and reminder
    // lists stay empty.
    EXPECT_EQ(h.services->appointments().size(), 2);
    EXPECT_EQ(h.services->visitHistory().size(), 2);
    EXPECT_EQ(h.services->orders().size(), 1);
    EXPECT_TRUE(h.services->customers().isEmpty());
    EXPECT_TRUE(h.services->reminders().isEmpty());
    // The QML session map carries the title key of the session's role.
    EXPECT_EQ(h.services->property("session").toMap().value("roleLabelKey").toString(), "clinic.role.customer.title");
}

TEST(ClinicServices, StaffShellFollowsTheRoleAndThePreviewFlag)
{
    Harness h;
    // The staff shell shows only for a staff role with the preview off, and never in the
    // production build. Its signal fires on each change, so the count climbs by one per flip.
    QSignalSpy shell(h.services.get(), &ClinicServices::showsStaffShellChanged);
    await(h.services->switchRole(ClinicRole::manager));
    EXPECT_TRUE(h.services->showsStaffShell());
    EXPECT_EQ(shell.count(), 1);
    h.services->setPreviewPersonalTracker(true);
    EXPECT_FALSE(h.services->showsStaffShell());
    EXPECT_EQ(shell.count(), 2);
    // Switching role also clears the preview flag.
    await(h.services->switchRole(ClinicRole::staffClinical));
    EXPECT_TRUE(h.services->showsStaffShell()) << "a switch ends the preview";
    EXPECT_FALSE(h.services->previewPersonalTracker());
    await(h.services->switchRole(ClinicRole::customer));
    EXPECT_FALSE(h.services->showsStaffShell());
    EXPECT_FALSE(h.services->previewPersonalTracker());
    EXPECT_TRUE(h.services->customers().isEmpty());
    // Switching to guest drops the session and the personal lists but keeps the four catalogue
    // packages.
    await(h.services->switchRole(ClinicRole::guest));
    EXPECT_FALSE(h.services->session().has_value());
    EXPECT_TRUE(h.services->appointments().isEmpty());
    EXPECT_EQ(h.services->packages().size(), 4);

    // In the production build the switch does nothing and the staff shell never shows.
    Harness production(ClinicBuildMode::externalProduction);
    // In the production build switchRole never reaches the repository.
    await(production.services->switchRole(ClinicRole::manager));
    EXPECT_TRUE(production.repo->calls.isEmpty());
    production.services->setSession(ClinicSession{.id = "s", .phone = "0908000100", .displayName = "M",
                                                  .role = ClinicRole::manager, .customerID = {},
                                                  .signedInAt = fixedNow(), .isMockSession = true});
    // There, even a manager session set directly shows no staff shell.
    EXPECT_TRUE(production.services->isSignedIn());
    EXPECT_FALSE(production.services->showsStaffShell());
}

TEST(ClinicServices, SignOutClearsEvenWhenTheRepositoryRefuses)
{
    Harness h;
    await(h.services->switchRole(ClinicRole::staffReception));
    ASSERT_FALSE(h.services->customers().isEmpty());
    h.services->setPreviewPersonalTracker(true);
    // The repository refuses the sign-out, yet the facade still clears the session, the preview
    // flag and the staff lists.
    h.repo->failing = {"signOut"};
    await(h.services->signOut());
    EXPECT_FALSE(h.services->session().has_value());
    EXPECT_FALSE(h.services->previewPersonalTracker());
    EXPECT_TRUE(h.services->customers().isEmpty());
    EXPECT_TRUE(h.services->chatThreads().isEmpty());
    EXPECT_EQ(h.services->packages().size(), 4);
}

// A change the repository could not write (a full disk) is told to the user once, whatever made
// it; other refusals are the screens' own to tell. A sign-out that could not be written keeps
// the session, which would otherwise come back at the next start.
TEST(ClinicServices, AChangeThatCouldNotBeStoredIsTold)
{
    Harness h;
    await(h.services->switchRole(ClinicRole::manager));
    QSignalSpy told(h.services.get(), &ClinicServices::changeNotStored);

    ClinicReminderDraft draft;
    draft.title = "Call back";
    draft.dueDate = fixedNow().addDays(2);
    // These four operations report a write that was not stored.
    h.repo->notStored = {"addReminder", "sendMessage", "signOut", "debugSwitchRole"};
    // addReminder and sendMessage also fail to their caller while the user is told.
    EXPECT_FALSE(await(h.services->addReminder(draft)).has_value());
    EXPECT_FALSE(await(h.services->sendMessage(std::nullopt, "Hello", false)).has_value());
    await(h.services->switchRole(ClinicRole::staffClinical));
    await(h.services->signOut());
    // Each of the four raises changeNotStored once, and every call carries the same
    // storage-failure key.
    ASSERT_EQ(told.count(), 4);
    for (const QList<QVariant> &args : std::as_const(told))
        EXPECT_EQ(args.at(0).toString(), QStringLiteral("clinic.error.storage_failed"));
    // Neither the switch nor the sign-out was stored, so neither took effect and the manager
    // session remains.
    EXPECT_EQ(h.services->session()->role, ClinicRole::manager);
    EXPECT_TRUE(h.services->isSignedIn());

    h.repo->notStored.clear();
    // A plain refusal fails the call without raising changeNotStored.
    h.repo->failing = {"addReminder"};
    EXPECT_FALSE(await(h.services->addReminder(draft)).has_value());
    EXPECT_EQ(told.count(), 4);
}

TEST(ClinicServices, AStoredWriteRefreshesTheListsAndARefusedOneDoesNot)
{
    using Write = std::function<bool(ClinicServices &)>; // starts one write, gives whether it was stored
    struct Case {
        QString operation;
        Write write;
    };
    // Looks up the first care plan afresh each time it is used.
    const auto planOf = [](ClinicServices &s) { return s.carePlans().first(); };
    // Each write picks its target from the lists that the manager session loaded.
    const QList<Case> cases = {
        {"updateAppointmentStatus",
         [](ClinicServices &s) {
             return await(s.updateAppointmentStatus(s.appointments().first().id, AppointmentStatus::confirmed,
                                                    std::nullopt))
                 .has_value();
         }},
        {"updateCustomerStatus",
         [](ClinicServices &s) {
             return await(s.updateCustomerStatus(s.customers().first().id, CustomerPipelineStatus::followUp, "Called"))
                 .has_value();
         }},
        {"updateOrderProgress",
         [](ClinicServices &s) {
             return await(s.updateOrderProgress(s.orders().first().id, OrderStatus::completed,
                                                s.orders().first().totalSessions))
                 .has_value();
         }},
        {"toggleCareChecklistItem",
         [planOf](ClinicServices &s) {
             return await(s.toggleCareChecklistItem(planOf(s).id, planOf(s).instructions.first().id)).has_value();
         }},
        {"addCareFollowUp",
         [planOf](ClinicServices &s) { return await(s.addCareFollowUp(planOf(s).id, "Feeling better")).has_value(); }},
        {"toggleReminderCompleted",
         [](ClinicServices &s) { return await(s.toggleReminderCompleted(s.reminders().first().id)).has_value(); }},
        {"addReminder",
         [](ClinicServices &s) {
             ClinicReminderDraft draft;
             draft.title = "Call back";
             draft.dueDate = fixedNow().addDays(2);
             return await(s.addReminder(draft)).has_value();
         }},
    };
    const QStringList refreshCalls{"listPackages",    "listPreRegistrations", "listAppointments", "listChatThreads",
                                   "listVisitHistory", "listDailyCheckIns",   "listOrders",       "listCarePlans",
                                   "listCustomers",    "listReminders"};
    // Each case starts from a new harness, so one write's changes do not carry into the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation.toStdString());
        Harness h;
        await(h.services->switchRole(ClinicRole::manager));
        ASSERT_TRUE(h.services->showsStaffShell());

        h.repo->calls.clear();
        // A refused write makes only its own call and no refresh.
        h.repo->failing = {c.operation};
        EXPECT_FALSE(c.write(*h.services));
        EXPECT_EQ(h.repo->calls, QStringList{c.operation}) << "no refresh after a refusal";

        h.repo->calls.clear();
        h.repo->failing.clear();
        QObject context;
        QStringList *changed = watchLists(*h.services, &context);
        // A stored write is followed by the full refresh in its fixed order, and at least one list
        // notifies.
        EXPECT_TRUE(c.write(*h.services));
        EXPECT_EQ(h.repo->calls, QStringList{c.operation} + refreshCalls);
        EXPECT_FALSE(changed->isEmpty()) << "the stored change shows in the lists";
    }
}

TEST(ClinicServices, RemotePlaceholderKeepsTheCatalogueAndRefusesTheSwitch)
{
    FakePlatform fake;
    const QUrl url("https://clinic.vessora.example");
    // A remote config builds the remote placeholder instead of the local store, so no file is
    // created.
    ClinicServices services(ClinicServiceConfig::remote(url), ClinicBuildMode::internalMock, fake.platform());
    EXPECT_TRUE(fake.files.files.isEmpty());
    EXPECT_NE(dynamic_cast<RemoteClinicRepository *>(&services.repository()), nullptr);
    // The placeholder refuses every list. Packages fall back to the catalogue and the other lists
    // stay empty.
    await(services.refresh());
    EXPECT_EQ(services.packages(), ServicePackage::catalog());
    EXPECT_TRUE(services.appointments().isEmpty());
    QSignalSpy notStored(&services, &ClinicServices::changeNotStored);
    // The switch is refused as not configured, which is not a storage failure, so no
    // changeNotStored is emitted.
    await(services.switchRole(ClinicRole::manager));
    EXPECT_FALSE(services.session().has_value());
    EXPECT_EQ(notStored.count(), 0);
}

TEST(ClinicServices, EqualWritesNotifyNobody)
{
    Harness h;
    QSignalSpy sheet(h.services.get(), &ClinicServices::showSignInSheetChanged);
    // Setting a flag to its current value emits nothing. Only the first real change emits.
    h.services->setShowSignInSheet(false);
    EXPECT_EQ(sheet.count(), 0);
    h.services->setShowSignInSheet(true);
    h.services->setShowSignInSheet(true);
    EXPECT_EQ(sheet.count(), 1);

    await(h.services->switchRole(ClinicRole::manager));
    QSignalSpy appointments(h.services.get(), &ClinicServices::appointmentsChanged);
    QSignalSpy session(h.services.get(), &ClinicServices::sessionChanged);
    QList<ClinicAppointment> copy = h.services->appointments();
    // An equal list or the same session emits nothing.
    h.services->setAppointments(copy);
    h.services->setSession(h.services->session());
    EXPECT_EQ(appointments.count(), 0);
    EXPECT_EQ(session.count(), 0);
    // One changed field notifies once. Reordering the same records notifies again, because list
    // equality follows order.
    copy[1].notes += "!";
    h.services->setAppointments(copy);
    EXPECT_EQ(appointments.count(), 1);
    std::swap(copy[0], copy[1]);
    h.services->setAppointments(copy);
    EXPECT_EQ(appointments.count(), 2);
}

TEST(ClinicServices, ReminderNotificationsFireAtTheLaterOfDueAndAMinuteFromNow)
{
    Harness h;
    // The clock reads 09:00:30 and the reminder was due the day before at 16:00. The later of the
    // two is a minute from now, 09:01:30, and dropping its seconds gives 09:01:00.
    h.fake.clock.current = QDateTime(QDate(2026, 3, 15), QTime(9, 0, 30));
    ClinicReminder reminder{.id = "rem-demo-01", .customerID = {}, .customerName = {},
                            .kind = ClinicReminderKind::postAppointment, .title = "Gọi hỏi thăm",
                            .detail = "không dùng", .dueDate = QDateTime(QDate(2026, 3, 14), QTime(16, 0)),
                            .completed = false, .isExample = true};
    await(h.services->scheduleReminderNotification(reminder, AppLanguage::en));
    ASSERT_EQ(h.fake.notifications.added.size(), 1);
    const auto &overdue = h.fake.notifications.added.first();
    // The request id is a fixed prefix plus the reminder id. The body is the reminder's title, and
    // the request fires once.
    EXPECT_EQ(overdue.id, "lumae.clinic.rem.rem-demo-01");
    EXPECT_EQ(overdue.title, "LUMÁE");
    EXPECT_EQ(overdue.body, "Gọi hỏi thăm");
    EXPECT_EQ(overdue.repeat, vessora::platform::NotificationRequest::Repeat::Once);
    EXPECT_EQ(overdue.fireAt, QDateTime(QDate(2026, 3, 15), QTime(9, 1)));
    // The note is the "scheduled" text localised into the requested language. Checking it against
    // the bare key shows a translation exists.
    const QString scheduledEn = vessora::core::localized("clinic.reminder.notif_scheduled", AppLanguage::en);
    EXPECT_NE(scheduledEn, "clinic.reminder.notif_scheduled");
    EXPECT_EQ(h.services->reminderNotificationNote(), scheduledEn);

    // A due time a week ahead at 09:00:40 is later than a minute from now, so it is used with its
    // seconds dropped, giving 09:00:00.
    reminder.dueDate = QDateTime(QDate(2026, 3, 22), QTime(9, 0, 40));
    await(h.services->scheduleReminderNotification(reminder, AppLanguage::vi));
    EXPECT_EQ(h.fake.notifications.added.last().fireAt, QDateTime(QDate(2026, 3, 22), QTime(9, 0)));
    // The second request reuses the id, so it replaces the first and only one stays pending.
    EXPECT_EQ(h.fake.notifications.pending().size(), 1) << "the same id replaces the earlier request";
    EXPECT_EQ(h.services->reminderNotificationNote(),
              vessora::core::localized("clinic.reminder.notif_scheduled", AppLanguage::vi));
}

TEST(ClinicServices, RefusedOrFailedNotificationsGiveTheDeniedText)
{
    for (const AppLanguage language : {AppLanguage::vi, AppLanguage::en}) {
        Harness h;
        // With permission refused, nothing is added and the note becomes the denied text.
        h.fake.notifications.grantOnRequest = false;
        const ClinicReminder reminder{.id = "r", .customerID = {}, .customerName = {},
                                      .kind = ClinicReminderKind::holiday, .title = "T", .detail = "",
                                      .dueDate = fixedNow().addDays(1), .completed = false, .isExample = false};
        await(h.services->scheduleReminderNotification(reminder, language));
        EXPECT_TRUE(h.fake.notifications.added.isEmpty());
        const QString denied = vessora::core::localized("clinic.reminder.notif_denied", language);
        EXPECT_NE(denied, "clinic.reminder.notif_denied");
        EXPECT_EQ(h.services->reminderNotificationNote(), denied);

        Harness failing;
        // A failing add also gives the denied text.
        failing.fake.notifications.failAdd = true;
        await(failing.services->scheduleReminderNotification(reminder, language));
        EXPECT_EQ(failing.services->reminderNotificationNote(), denied);
    }
    // The two languages give different denied texts.
    EXPECT_NE(vessora::core::localized("clinic.reminder.notif_denied", AppLanguage::vi),
              vessora::core::localized("clinic.reminder.notif_denied", AppLanguage::en));
}
