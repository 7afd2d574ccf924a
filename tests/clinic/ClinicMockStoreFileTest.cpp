// The mock store file: seeding, loading as it is, keeping an unusable file aside, write
// failures, the production build's staff-session rule and the in-memory store.
#include "ClinicTestSupport.h"

#include "BuildSettings.h"

#include "platform/DesktopAppFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace vessora::clinic;
using namespace vessora::clinic::testing;
using vessora::testing::FakePlatform;
using vessora::testing::MemoryAppFiles;

namespace {

// Files whose rename always fails (a read-only folder, another process holding the file...).
class NoMoveFiles : public MemoryAppFiles {
public:
    // This override makes the store unable to move a bad file aside. The test at 658 relies on it.
    bool move(const QString &, const QString &) override { return false; }
};

} // namespace

TEST(ClinicMockStoreFile, MissingFileIsSeededWithSortedKeysNoSessionAndWholeSecondUtcDates)
{
    FakePlatform fake;
    auto store = makeStore(fake);
    // `makeStore` starts over an empty fake, so the store has no file to load and seeds one.
    EXPECT_EQ(store->loadOutcome(), ClinicMockStore::LoadOutcome::seeded);
    ASSERT_TRUE(fake.files.files.contains(storePath(fake.files)));
    // Seeding creates the store's folder under the files root as well as the file.
    EXPECT_TRUE(fake.files.folders.contains(fake.files.root() + "/Vessora-ClinicMock"));

    const QByteArray bytes = fake.files.files.value(storePath(fake.files));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // The newline and four-space indent show the indented document form, with the lists at the top
    // level.
    EXPECT_TRUE(bytes.contains("\n    \"appointments\": ["));
    const QStringList order{"appointments", "carePlans",        "chatMessages", "chatThreads",
                            "customers",    "dailyCheckIns",    "orders",       "preRegistrations",
                            "reminders",    "schemaVersion",    "visitHistory"};
    // Starting at -1, each key must be found after the previous one, in alphabetical order. A
    // missing key gives `indexOf` -1, which is never greater than `last`, so it fails too.
    qsizetype last = -1;
    for (const QString &key : order) {
        const qsizetype at = bytes.indexOf("\n    \"" + key.toUtf8() + "\":");
        EXPECT_GT(at, last) << key.toStdString();
        last = at;
    }
    // With no session, the key is left out entirely rather than written as null.
    EXPECT_FALSE(bytes.contains("\"session\""));

    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    // There are exactly 11 keys, so the listed ones are the whole document.
    EXPECT_EQ(object.keys().size(), 11);
    EXPECT_EQ(object.value("schemaVersion").toInt(), 1);
    // C1's last visit: 12 days before 15 March at 10:00 in Ho Chi Minh City (UTC+7).
    const QJsonObject c1 = object.value("customers").toArray().at(0).toObject();
    // 10:00 at UTC+7 is 03:00Z. Twelve days before 15 March gives 3 March at 03:00Z.
    EXPECT_EQ(c1.value("lastVisitAt").toString(), "2026-03-03T03:00:00Z");
    // An absent optional date leaves out its key, not writing null.
    EXPECT_FALSE(object.value("customers").toArray().at(2).toObject().contains("lastVisitAt"));
    // The pattern needs zero seconds and a trailing `Z`, so every scheduled time is written as a
    // whole minute in UTC.
    static const QRegularExpression date(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:00Z$)");
    for (const auto &appointment : object.value("appointments").toArray())
        EXPECT_TRUE(date.match(appointment.toObject().value("scheduledAt").toString()).hasMatch());

    // Decoding the seeded bytes gives back exactly the sample for the fake clock's time.
    const auto decoded = ClinicMockSnapshot::decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, ClinicMockSnapshot::sample(fake.clock.now()));
}

TEST(ClinicMockStoreFile, SampleLinksHoldTogether)
{
    const auto db = ClinicMockSnapshot::sample(fixedNow());
    QMap<QString, CustomerProfileRecord> customers;
    for (const auto &c : db.customers) {
        // Every sample customer's name carries the same trailing marker.
        EXPECT_TRUE(c.fullName.endsWith("(Mẫu)"));
        customers.insert(c.id, c);
    }
    for (const auto &a : db.appointments) {
        // Each appointment's copied name and phone must match the customer it points at. Its
        // package must exist in the catalog with the same title key.
        ASSERT_TRUE(customers.contains(a.customerID));
        EXPECT_EQ(customers[a.customerID].fullName, a.customerName);
        EXPECT_EQ(customers[a.customerID].phone, a.phone);
        ASSERT_NE(findCatalogPackage(a.packageID), nullptr);
        EXPECT_EQ(findCatalogPackage(a.packageID)->titleKey, a.packageTitleKey);
    }
    for (const auto &p : db.carePlans) {
        // Comparing an id with an empty optional is false, so a care plan without a related order
        // or appointment fails here.
        EXPECT_TRUE(std::any_of(db.orders.begin(), db.orders.end(), [&](auto &o) { return o.id == p.relatedOrderID; }));
        EXPECT_TRUE(std::any_of(db.appointments.begin(), db.appointments.end(),
                                [&](auto &a) { return a.id == p.relatedAppointmentID; }));
    }
    // The check-in's day key is the day before the 15 March date used above.
    EXPECT_EQ(db.dailyCheckIns[0].dateKey, "2026-03-14");
    EXPECT_FALSE(db.session.has_value());
}

TEST(ClinicMockStoreFile, ReadableFileIsUsedAsItIsAndNotRewritten)
{
    FakePlatform fake;
    // Forty days earlier, plus a session, makes the stored data differ from a fresh seed. Any
    // reseeding or rewrite would show in the checks below.
    auto stored = ClinicMockSnapshot::sample(fixedNow().addDays(-40));
    stored.session = ClinicSession{.id = "sess-1", .phone = "0912345678", .displayName = "Minh Anh",
                                   .role = ClinicRole::customer, .customerID = "cust-demo-02",
                                   .signedInAt = fixedNow().addDays(-1), .isMockSession = true};
    const QByteArray bytes = stored.encode();
    fake.files.files.insert(storePath(fake.files), bytes);

    auto store = makeStore(fake);
    EXPECT_EQ(store->loadOutcome(), ClinicMockStore::LoadOutcome::loaded);
    // Loading never writes, even though the store's time differs from the file's data.
    EXPECT_EQ(fake.files.writeCount, 0);
    EXPECT_EQ(fake.files.files.value(storePath(fake.files)), bytes);
    EXPECT_EQ(store->snapshot(), stored);
    EXPECT_EQ(store->currentSession(), stored.session);
}

TEST(ClinicMockStoreFile, UnusableFileIsKeptAsideByteIdenticalBeforeSeeding)
{
    // This round-trips the sample through `QJsonDocument`, applies one change, and writes the
    // indented form.
    auto snapshotWith = [](auto change) {
        QJsonObject object = QJsonDocument::fromJson(ClinicMockSnapshot::sample(fixedNow()).encode()).object();
        change(object);
        return QJsonDocument(object).toJson();
    };
    const QList<QPair<const char *, QByteArray>> cases = {
        {"not JSON", QByteArray("{\"schemaVersion\": 1, \"appoint")},
        {"a list missing", snapshotWith([](QJsonObject &o) { o.remove("orders"); })},
        {"a date with a fraction", snapshotWith([](QJsonObject &o) {
             QJsonArray reminders = o.value("reminders").toArray();
             QJsonObject r = reminders.at(0).toObject();
             r.insert("dueDate", "2026-03-15T09:00:00.250Z");
             reminders.replace(0, r);
             o.insert("reminders", reminders);
         })},
        {"an unknown status", snapshotWith([](QJsonObject &o) {
             QJsonArray list = o.value("appointments").toArray();
             QJsonObject a = list.at(0).toObject();
             a.insert("status", "done");
             list.replace(0, a);
             o.insert("appointments", list);
         })},
        {"binary garbage", QByteArray("\x00\xFF\xFE garbage", 12)},
    };
    for (const auto &[what, bytes] : cases) {
        SCOPED_TRACE(what);
        FakePlatform fake;
        fake.files.files.insert(storePath(fake.files), bytes);
        auto store = makeStore(fake);
        EXPECT_EQ(store->loadOutcome(), ClinicMockStore::LoadOutcome::seededAfterMoveAside);
        // The aside name is the store path plus ".unreadable-" and the clock's time in compact UTC
        // form.
        const QString aside = storePath(fake.files) + ".unreadable-20260315T020000Z";
        EXPECT_EQ(store->movedAsidePath(), aside);
        // The aside copy must be byte-identical, and a fresh sample replaces the file.
        EXPECT_EQ(fake.files.files.value(aside), bytes);
        EXPECT_EQ(ClinicMockSnapshot::decode(fake.files.files.value(storePath(fake.files))),
                  ClinicMockSnapshot::sample(fixedNow()));
    }
}

TEST(ClinicMockStoreFile, UnreadableFileIsMovedAsideAndAnEarlierAsideCopyIsNotOverwritten)
{
    FakePlatform fake;
    const QString aside = storePath(fake.files) + ".unreadable-20260315T020000Z";
    fake.files.files.insert(storePath(fake.files), "old");
    fake.files.files.insert(aside, "older");
    // The file exists but cannot be read. It is moved aside all the same, not kept in place.
    fake.files.failReads = true; // exists, but cannot be read
    auto store = makeStore(fake);
    fake.files.failReads = false;
    // The plain aside name is already taken, so "-2" is appended, and the earlier copy keeps its
    // bytes.
    EXPECT_EQ(store->movedAsidePath(), aside + "-2");
    EXPECT_EQ(fake.files.files.value(aside), "older");
    EXPECT_EQ(fake.files.files.value(aside + "-2"), "old");
    EXPECT_TRUE(ClinicMockSnapshot::decode(fake.files.files.value(storePath(fake.files))).has_value());
}

TEST(ClinicMockStoreFile, FileThatCannotBeKeptAsideIsLeftAloneAndNothingIsWritten)
{
    FakePlatform fake;
    // A separate files object whose move always fails. `fake` supplies only the clock here.
    NoMoveFiles files;
    files.files.insert(storePath(files), "unreadable");
    files.failReads = true;
    ClinicMockStore store(&files, &fake.clock, storePath(files), fixedNow(), ClinicBuildMode::internalMock);
    // The bad file cannot be moved aside, so the store keeps the sample in memory only and never
    // writes over the file.
    EXPECT_EQ(store.loadOutcome(), ClinicMockStore::LoadOutcome::seededWithoutWriting);
    // Sign-in with the demo code still works against the in-memory sample.
    EXPECT_TRUE(store.verifyOTP("0909123456", kDemoCode, std::nullopt).has_value());
    files.failReads = false;
    EXPECT_EQ(files.files.value(storePath(files)), "unreadable");
    // Still only one file, and no write was attempted.
    EXPECT_EQ(files.files.size(), 1);
    EXPECT_EQ(files.writeCount, 0);
}

TEST(ClinicMockStoreFile, FileOfANewerSchemaIsKeptAsideLikeAnUnreadableOne)
{
    FakePlatform fake;
    auto stored = ClinicMockSnapshot::sample(fixedNow().addDays(-40));
    // One version above what this build knows. Such a file is set aside with the newer-schema
    // reason.
    stored.schemaVersion = ClinicMockSnapshot::kSchemaVersion + 1;
    const QByteArray bytes = stored.encode();
    fake.files.files.insert(storePath(fake.files), bytes);

    auto store = makeStore(fake);
    EXPECT_EQ(store->loadOutcome(), ClinicMockStore::LoadOutcome::seededAfterMoveAside);
    EXPECT_EQ(store->setAsideReason(), ClinicMockStore::SetAsideReason::newerSchema);
    // The ".newer-" prefix tells this aside copy apart from an unreadable file's copy.
    const QString aside = storePath(fake.files) + ".newer-20260315T020000Z";
    EXPECT_EQ(store->movedAsidePath(), aside);
    EXPECT_EQ(fake.files.files.value(aside), bytes);
    EXPECT_EQ(store->snapshot(), ClinicMockSnapshot::sample(fixedNow()));
    EXPECT_EQ(ClinicMockSnapshot::decode(fake.files.files.value(storePath(fake.files))),
              ClinicMockSnapshot::sample(fixedNow()));
}

// Every operation that changes the data, run on a manager session (which may do all of them).
struct Change {
    const char *name;
    // `run` reports whether the operation succeeded.
    std::function<bool(ClinicMockStore &)> run; // true when the operation succeeded
    // This answers the error of a failed call. When the call succeeds, it answers unauthenticated,
    // so a test expecting a storage failure cannot pass on a success.
    std::function<ClinicAPIError(ClinicMockStore &)> error;
};

// Both lambdas keep their own copy of `operation` and call it afresh. Calling `error` and then
// `run` performs the operation twice.
template<class T>
Change change(const char *name, std::function<ClinicResult<T>(ClinicMockStore &)> operation)
{
    return {name, [operation](ClinicMockStore &s) { return operation(s).has_value(); },
            [operation](ClinicMockStore &s) {
                const auto result = operation(s);
                return result.has_value() ? ClinicAPIError::unauthenticated() : result.error();
            }};
}

QList<Change> everyChange()
{
    return {
        change<ClinicSession>("verifyOTP", [](auto &s) { return s.verifyOTP("0912345678", kDemoCode, std::nullopt); }),
        change<void>("signOut", [](auto &s) { return s.signOut(); }),
        change<std::optional<ClinicSession>>("debugSwitchRole",
                                             [](auto &s) { return s.debugSwitchRole(ClinicRole::staffClinical); }),
        change<std::optional<ClinicSession>>("debugSwitchRole guest",
                                             [](auto &s) { return s.debugSwitchRole(ClinicRole::guest); }),
        change<PreRegistration>("submitPreRegistration",
                                [](auto &s) {
                                    return s.submitPreRegistration({.fullName = "Vy", .phone = "0987654321",
                                                                    .preferredPackageID = "essential-gyne-check",
                                                                    .preferredTimeframe = "", .notes = ""});
                                }),
        change<ClinicAppointment>("bookAppointment",
                                  [](auto &s) {
                                      return s.bookAppointment({.packageID = "essential-gyne-check",
                                                                .slotDate = fixedNow().addDays(2),
                                                                .clinicianName = sample::doctor1,
                                                                .roomName = sample::examRoom1, .notes = ""});
                                  }),
        change<ClinicAppointment>("updateAppointmentStatus",
                                  [](auto &s) {
                                      return s.updateAppointmentStatus("appt-demo-02", AppointmentStatus::confirmed,
                                                                       fixedNow().addDays(1));
                                  }),
        change<ChatMessage>("sendMessage", [](auto &s) { return s.sendMessage("thread-demo-01", "Chào chị", true); }),
        change<DailyClinicCheckIn>("submitDailyCheckIn",
                                   [](auto &s) {
                                       return s.submitDailyCheckIn({.energyLevel = 3, .comfortLevel = 4,
                                                                    .symptomsNote = "", .shareWithClinic = true});
                                   }),
        change<CustomerProfileRecord>("updateCustomerStatus",
                                      [](auto &s) {
                                          return s.updateCustomerStatus("cust-demo-03", CustomerPipelineStatus::checkedIn,
                                                                        "Đã đến");
                                      }),
        change<ClinicOrder>("updateOrderProgress",
                            [](auto &s) { return s.updateOrderProgress("ord-demo-01", OrderStatus::inProgress, 4); }),
        change<CarePlan>("toggleCareChecklistItem",
                         [](auto &s) { return s.toggleCareChecklistItem("care-demo-01", "ci-2"); }),
        change<CarePlan>("addCareFollowUp", [](auto &s) { return s.addCareFollowUp("care-demo-01", "Đã gọi"); }),
        change<ClinicReminder>("toggleReminderCompleted", [](auto &s) { return s.toggleReminderCompleted("rem-demo-01"); }),
        change<ClinicReminder>("addReminder",
                               [](auto &s) {
                                   // This reminder has no customer name, so the optional-absent
                                   // path is exercised on the write.
                                   return s.addReminder({.customerName = std::nullopt, .kind = ClinicReminderKind::holiday,
                                                         .title = "Tết", .detail = "",
                                                         .dueDate = fixedNow().addDays(30)});
                               }),
    };
}

TEST(ClinicMockStoreFile, AChangeThatCannotBeWrittenFailsAndLeavesTheDataAsBefore)
{
    for (const Change &c : everyChange()) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        auto store = makeStore(fake);
        // The role switch is done while writes still work, so `before` and `file` hold the manager
        // session.
        ASSERT_TRUE(store->debugSwitchRole(ClinicRole::manager).has_value());
        const ClinicMockSnapshot before = store->snapshot();
        const QByteArray file = fake.files.files.value(storePath(fake.files));

        fake.files.failWrites = true;
        // This is the operation's one attempt while writing fails.
        const ClinicAPIError error = c.error(*store);
        EXPECT_EQ(error.kind(), ClinicAPIError::Kind::storageFailed);
        EXPECT_FALSE(error.messageKey().isEmpty());
        // Neither the in-memory data nor the file may show any part of the refused change.
        EXPECT_EQ(store->snapshot(), before);
        EXPECT_EQ(fake.files.files.value(storePath(fake.files)), file);

        // Once the file can be written again, the same change goes through, and only it is stored.
        fake.files.failWrites = false;
        EXPECT_TRUE(c.run(*store));
        // Each change must alter the data. For example, `signOut` drops the manager session set
        // above.
        EXPECT_NE(store->snapshot(), before);
        // Decoded forms are compared, not the snapshot itself. The file holds whole seconds, while
        // memory may keep fractions (see the last test).
        EXPECT_EQ(ClinicMockSnapshot::decode(fake.files.files.value(storePath(fake.files))),
                  ClinicMockSnapshot::decode(store->snapshot().encode()));
    }
}

// As root, a folder's permission bits stop no write; a folder that is really a regular file does.
TEST(ClinicMockStoreFile, RealFilesInAFolderThatCannotBeWrittenRefuseTheChangeAndRestartWithoutIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    vessora::platform::DesktopAppFiles files(dir.path());
    const QString folder = files.root() + "/Vessora-ClinicMock";
    const QString path = folder + "/clinic-mock.json";
    FakePlatform fake;
    // Constructing the store seeds the real folder and file on disk.
    ClinicMockStore store(&files, &fake.clock, path, fixedNow(), ClinicBuildMode::internalMock);
    ASSERT_TRUE(store.debugSwitchRole(ClinicRole::manager).has_value());

    // The folder is renamed away and a regular file is put at its path. Writing the store file
    // inside it then fails even for root.
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const auto booked = store.bookAppointment({.packageID = "essential-gyne-check", .slotDate = fixedNow().addDays(2),
                                               .clinicianName = sample::doctor1, .roomName = sample::examRoom1,
                                               .notes = "Không lưu được"});
    ASSERT_FALSE(booked.has_value());
    EXPECT_EQ(booked.error().kind(), ClinicAPIError::Kind::storageFailed);
    // The refused booking leaves the sample's appointment count in memory.
    EXPECT_EQ(store.snapshot().appointments.size(), 3);

    // Once the real folder is back, a new store over the same path loads the file. The file still
    // holds the state from before the refused booking.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().rename(folder + ".away", folder));
    ClinicMockStore restarted(&files, &fake.clock, path, fixedNow(), ClinicBuildMode::internalMock);
    EXPECT_EQ(restarted.loadOutcome(), ClinicMockStore::LoadOutcome::loaded);
    EXPECT_EQ(restarted.snapshot(), store.snapshot());
}

TEST(ClinicMockStoreFile, ProductionBuildDropsAStoredStaffSessionInMemoryOnly)
{
    for (ClinicRole role : {ClinicRole::manager, ClinicRole::customer}) {
        FakePlatform fake;
        auto stored = ClinicMockSnapshot::sample(fixedNow());
        stored.session = ClinicSession{.id = "s", .phone = "0908000100", .displayName = "M", .role = role, .customerID = {},
                                       .signedInAt = fixedNow(), .isMockSession = true};
        fake.files.files.insert(storePath(fake.files), stored.encode());
        auto store = makeStore(fake, ClinicBuildMode::externalProduction);
        // Only the customer session survives loading in the production build. A stored manager
        // session is dropped from memory.
        EXPECT_EQ(store->currentSession().has_value(), role == ClinicRole::customer);
        EXPECT_TRUE(fileObject(fake.files).contains("session")) << "the file keeps it until the next write";
        (void)store->signOut();
        EXPECT_FALSE(fileObject(fake.files).contains("session"));
    }
}

TEST(ClinicMockStoreFile, WithoutStorageLocationTheStoreNeverTouchesFiles)
{
    FakePlatform fake;
    // With no path, the store is in memory only, even though a files object is given.
    ClinicMockStore store(&fake.files, &fake.clock, std::nullopt, fixedNow(), ClinicBuildMode::internalMock);
    EXPECT_EQ(store.loadOutcome(), ClinicMockStore::LoadOutcome::inMemory);
    // A sign-in that would otherwise write leaves the fake files and folders empty.
    EXPECT_TRUE(store.verifyOTP("0909123456", kDemoCode, std::nullopt).has_value());
    EXPECT_EQ(store.snapshot().customers.size(), 3);
    EXPECT_TRUE(fake.files.files.isEmpty());
    EXPECT_TRUE(fake.files.folders.isEmpty());
}

TEST(ClinicMockStoreFile, NewRecordsKeepFractionsInMemoryButReadBackInWholeSeconds)
{
    FakePlatform fake;
    // The clock is 750 ms past a whole second.
    fake.clock.current = fixedNow().addMSecs(750);
    auto store = makeStore(fake);
    ASSERT_TRUE(store->verifyOTP("0909123456", kDemoCode, std::nullopt).has_value());
    // The new session keeps the fraction in memory.
    EXPECT_EQ(store->currentSession()->signedInAt.time().msec(), 750);
    auto reopened = makeStore(fake);
    EXPECT_EQ(reopened->loadOutcome(), ClinicMockStore::LoadOutcome::loaded);
    // The file holds whole seconds, truncated rather than rounded: 750 ms past `fixedNow()` reads
    // back as `fixedNow()` itself.
    EXPECT_EQ(reopened->currentSession()->signedInAt, fixedNow());
}
