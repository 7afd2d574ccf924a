// The mock store file: seeding, loading as it is, keeping an unusable file aside, write
// failures, the production build's staff-session rule and the in-memory store.
#include "ClinicTestSupport.h"

#include "BuildSettings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vessora::clinic;
using namespace vessora::clinic::testing;
using vessora::testing::FakePlatform;
using vessora::testing::MemoryAppFiles;

namespace {

const QString kDemoCode = QString::fromLatin1(vessora::build::kClinicDemoCode);

// Files whose rename always fails (a read-only folder, another process holding the file...).
class NoMoveFiles : public MemoryAppFiles {
public:
    bool move(const QString &, const QString &) override { return false; }
};

} // namespace

TEST(ClinicMockStoreFile, MissingFileIsSeededWithSortedKeysNoSessionAndWholeSecondUtcDates)
{
    FakePlatform fake;
    auto store = makeStore(fake);
    EXPECT_EQ(store->loadOutcome(), ClinicMockStore::LoadOutcome::seeded);
    ASSERT_TRUE(fake.files.files.contains(storePath(fake.files)));
    EXPECT_TRUE(fake.files.folders.contains(fake.files.root() + "/Vessora-ClinicMock"));

    const QByteArray bytes = fake.files.files.value(storePath(fake.files));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("\n    \"appointments\": ["));
    const QStringList order{"appointments", "carePlans",        "chatMessages", "chatThreads",
                            "customers",    "dailyCheckIns",    "orders",       "preRegistrations",
                            "reminders",    "schemaVersion",    "visitHistory"};
    qsizetype last = -1;
    for (const QString &key : order) {
        const qsizetype at = bytes.indexOf("\n    \"" + key.toUtf8() + "\":");
        EXPECT_GT(at, last) << key.toStdString();
        last = at;
    }
    EXPECT_FALSE(bytes.contains("\"session\""));

    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(object.keys().size(), 11);
    EXPECT_EQ(object.value("schemaVersion").toInt(), 1);
    // C1's last visit: 12 days before 15 March at 10:00 in Ho Chi Minh City (UTC+7).
    const QJsonObject c1 = object.value("customers").toArray().at(0).toObject();
    EXPECT_EQ(c1.value("lastVisitAt").toString(), "2026-03-03T03:00:00Z");
    EXPECT_FALSE(object.value("customers").toArray().at(2).toObject().contains("lastVisitAt"));
    static const QRegularExpression date(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:00Z$)");
    for (const auto &appointment : object.value("appointments").toArray())
        EXPECT_TRUE(date.match(appointment.toObject().value("scheduledAt").toString()).hasMatch());

    const auto decoded = ClinicMockSnapshot::decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, ClinicMockSnapshot::sample(fake.clock.now()));
}

TEST(ClinicMockStoreFile, SampleLinksHoldTogether)
{
    const auto db = ClinicMockSnapshot::sample(fixedNow());
    QMap<QString, CustomerProfileRecord> customers;
    for (const auto &c : db.customers) {
        EXPECT_TRUE(c.fullName.endsWith("(Mẫu)"));
        customers.insert(c.id, c);
    }
    for (const auto &a : db.appointments) {
        ASSERT_TRUE(customers.contains(a.customerID));
        EXPECT_EQ(customers[a.customerID].fullName, a.customerName);
        EXPECT_EQ(customers[a.customerID].phone, a.phone);
        ASSERT_NE(findCatalogPackage(a.packageID), nullptr);
        EXPECT_EQ(findCatalogPackage(a.packageID)->titleKey, a.packageTitleKey);
    }
    for (const auto &p : db.carePlans) {
        EXPECT_TRUE(std::any_of(db.orders.begin(), db.orders.end(), [&](auto &o) { return o.id == p.relatedOrderID; }));
        EXPECT_TRUE(std::any_of(db.appointments.begin(), db.appointments.end(),
                                [&](auto &a) { return a.id == p.relatedAppointmentID; }));
    }
    EXPECT_EQ(db.dailyCheckIns[0].dateKey, "2026-03-14");
    EXPECT_FALSE(db.session.has_value());
}

TEST(ClinicMockStoreFile, ReadableFileIsUsedAsItIsAndNotRewritten)
{
    FakePlatform fake;
    auto stored = ClinicMockSnapshot::sample(fixedNow().addDays(-40));
    stored.schemaVersion = 7;
    stored.session = ClinicSession{.id = "sess-1", .phone = "0912345678", .displayName = "Minh Anh",
                                   .role = ClinicRole::customer, .customerID = "cust-demo-02",
                                   .signedInAt = fixedNow().addDays(-1), .isMockSession = true};
    const QByteArray bytes = stored.encode();
    fake.files.files.insert(storePath(fake.files), bytes);

    auto store = makeStore(fake);
    EXPECT_EQ(store->loadOutcome(), ClinicMockStore::LoadOutcome::loaded);
    EXPECT_EQ(fake.files.writeCount, 0);
    EXPECT_EQ(fake.files.files.value(storePath(fake.files)), bytes);
    EXPECT_EQ(store->snapshot(), stored);
    EXPECT_EQ(store->currentSession(), stored.session);
}

TEST(ClinicMockStoreFile, UnusableFileIsKeptAsideByteIdenticalBeforeSeeding)
{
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
        const QString aside = storePath(fake.files) + ".unreadable-20260315T020000Z";
        EXPECT_EQ(store->movedAsidePath(), aside);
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
    fake.files.failReads = true; // exists, but cannot be read
    auto store = makeStore(fake);
    fake.files.failReads = false;
    EXPECT_EQ(store->movedAsidePath(), aside + "-2");
    EXPECT_EQ(fake.files.files.value(aside), "older");
    EXPECT_EQ(fake.files.files.value(aside + "-2"), "old");
    EXPECT_TRUE(ClinicMockSnapshot::decode(fake.files.files.value(storePath(fake.files))).has_value());
}

TEST(ClinicMockStoreFile, FileThatCannotBeKeptAsideIsLeftAloneAndNothingIsWritten)
{
    FakePlatform fake;
    NoMoveFiles files;
    files.files.insert(storePath(files), "unreadable");
    files.failReads = true;
    ClinicMockStore store(&files, &fake.clock, storePath(files), fixedNow(), ClinicBuildMode::internalMock);
    EXPECT_EQ(store.loadOutcome(), ClinicMockStore::LoadOutcome::seededWithoutWriting);
    EXPECT_TRUE(store.verifyOTP("0909123456", kDemoCode, std::nullopt).ok());
    files.failReads = false;
    EXPECT_EQ(files.files.value(storePath(files)), "unreadable");
    EXPECT_EQ(files.files.size(), 1);
    EXPECT_EQ(files.writeCount, 0);
}

TEST(ClinicMockStoreFile, FailedWriteKeepsTheChangeAndTheNextWriteStoresEverything)
{
    FakePlatform fake;
    auto store = makeStore(fake);
    fake.files.failWrites = true;
    const auto session = store->verifyOTP("0909123456", kDemoCode, std::nullopt);
    ASSERT_TRUE(session.ok());
    EXPECT_FALSE(fileObject(fake.files).contains("session"));
    fake.files.failWrites = false;
    ASSERT_TRUE(store->sendMessage(std::nullopt, "Xin chào", false).ok());
    const auto onDisk = ClinicMockSnapshot::decode(fake.files.files.value(storePath(fake.files)));
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->session->id, session.value().id);
    EXPECT_EQ(onDisk->chatMessages.size(), 3);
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
        EXPECT_EQ(store->currentSession().has_value(), role == ClinicRole::customer);
        EXPECT_TRUE(fileObject(fake.files).contains("session")) << "the file keeps it until the next write";
        (void)store->signOut();
        EXPECT_FALSE(fileObject(fake.files).contains("session"));
    }
}

TEST(ClinicMockStoreFile, WithoutStorageLocationTheStoreNeverTouchesFiles)
{
    FakePlatform fake;
    ClinicMockStore store(&fake.files, &fake.clock, std::nullopt, fixedNow(), ClinicBuildMode::internalMock);
    EXPECT_EQ(store.loadOutcome(), ClinicMockStore::LoadOutcome::inMemory);
    EXPECT_TRUE(store.verifyOTP("0909123456", kDemoCode, std::nullopt).ok());
    EXPECT_EQ(store.snapshot().customers.size(), 3);
    EXPECT_TRUE(fake.files.files.isEmpty());
    EXPECT_TRUE(fake.files.folders.isEmpty());
}

TEST(ClinicMockStoreFile, NewRecordsKeepFractionsInMemoryButReadBackInWholeSeconds)
{
    FakePlatform fake;
    fake.clock.current = fixedNow().addMSecs(750);
    auto store = makeStore(fake);
    ASSERT_TRUE(store->verifyOTP("0909123456", kDemoCode, std::nullopt).ok());
    EXPECT_EQ(store->currentSession()->signedInAt.time().msec(), 750);
    auto reopened = makeStore(fake);
    EXPECT_EQ(reopened->loadOutcome(), ClinicMockStore::LoadOutcome::loaded);
    EXPECT_EQ(reopened->currentSession()->signedInAt, fixedNow());
}
