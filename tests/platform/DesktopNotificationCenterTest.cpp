#include "platform/DesktopAppFiles.h"
#include "platform/DesktopNotificationCenter.h"
#include "support/FakePlatform.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vessora::platform;
using vessora::testing::FixedClock;
using vessora::testing::MemoryPreferences;

namespace {

// Stands in for the desktop's notification daemon on the session bus.
class NotificationsService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One received Notify call, keeping the arguments the tests check plus the arrival time.
    struct Call {
        QString app;
        uint replacesId;
        QString summary;
        QString body;
        QDateTime at; // when it reached the daemon, in real time
    };
    // Kept in arrival order; tests read the first and second entries and count them.
    QList<Call> calls;
    // New notifications get ++lastId, so the first one gets 41. A call with a nonzero replacesId
    // returns that id and leaves lastId unchanged.
    uint lastId = 40;
    // Empty unless a test sets it; the markup test uses it to say whether bodies may hold markup.
    QStringList capabilities;
    // When set, Notify takes the call and answers with this error (a refusal; or, as
    // "org.freedesktop.DBus.Error.NoReply", what a caller hears of a service that stalled).
    QString answerError;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    // Parameters follow the notification spec's order: app name, id to replace, icon, summary,
    // body, actions, hints and timeout. The unnamed ones are ignored.
    uint Notify(const QString &app, uint replacesId, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int)
    {
        // Recorded before the error check, so refused and stalled calls are counted too.
        calls.append({app, replacesId, summary, body, QDateTime::currentDateTime()});
        if (!answerError.isEmpty()) {
            // The caller receives this error instead of the 0 returned below.
            sendErrorReply(answerError, QStringLiteral("not now"));
            return 0;
        }
        return replacesId != 0 ? replacesId : ++lastId;
    }
};

// The real time, seen from a moment shortly before a minute starts.
class ShiftedClock : public Clock {
public:
    // With offsetMs at 0 this is plain real time. A test sets the offset so that "now" lands just
    // before a minute boundary while time still moves.
    QDateTime now() const override { return QDateTime::currentDateTime().addMSecs(offsetMs); }
    // Returns at once, so any wait the center makes on this clock costs no real time.
    QCoro::Task<> sleep(std::chrono::milliseconds) override { co_return; }
    qint64 offsetMs = 0;
};

// Builds a one-time request firing at the given moment; the body can be overridden so tests can
// check that it reaches the daemon unchanged.
NotificationRequest once(const QString &id, const QDateTime &at, const QString &body = QStringLiteral("body"))
{
    NotificationRequest r;
    r.id = id;
    r.title = QStringLiteral("LUMÁE");
    r.body = body;
    r.repeat = NotificationRequest::Repeat::Once;
    r.fireAt = at;
    return r;
}

// Builds a request that repeats each day at hour:minute; out-of-range values are left for add to
// reject.
NotificationRequest daily(const QString &id, int hour, int minute)
{
    NotificationRequest r;
    r.id = id;
    r.title = QStringLiteral("LUMÁE");
    r.body = QStringLiteral("daily body");
    r.repeat = NotificationRequest::Repeat::Daily;
    r.hour = hour;
    r.minute = minute;
    return r;
}

// Blocks until the add coroutine finishes and returns its success flag; error, when given,
// receives the reason for a refusal.
bool addRequest(DesktopNotificationCenter &center, NotificationRequest request, QString *error = nullptr)
{
    return QCoro::waitFor(center.add(std::move(request), error));
}

class DesktopNotificationCenterTest : public ::testing::Test {
protected:
    // Declared before files because members are built in declaration order, so the folder exists
    // when files takes its path.
    QTemporaryDir temp;
    DesktopAppFiles files{temp.path()};
    // Shared by every center a test makes, so stored consent and its sync count carry over between
    // them.
    MemoryPreferences preferences;
    // Starts at 08:59:30 on 1 April, half a minute before the 09:00 daily triggers used below.
    FixedClock clock{QDateTime(QDate(2026, 4, 1), QTime(8, 59, 30))};

    // A null clock means the fixture's FixedClock.
    std::unique_ptr<DesktopNotificationCenter> makeCenter(Clock *c = nullptr, DesktopNotificationCenter::Asker asker = {})
    {
        return std::make_unique<DesktopNotificationCenter>(&preferences, &files, c ? c : &clock, std::move(asker));
    }
};

// Registers the stand-in service under the well-known name on its own bus connection.
class BusService {
public:
    BusService()
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("vessora-test-notifications")))
    {
        if (!bus.isConnected())
            return;
        // Registering the name fails when another daemon already owns it; the tests check ok and
        // skip in that case.
        ok = bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                QDBusConnection::ExportAllSlots)
            && bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    // Unregisters and disconnects by name so that a later BusService, as in the looped tests, can
    // take the name again.
    ~BusService()
    {
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("vessora-test-notifications"));
    }

    QDBusConnection bus;
    NotificationsService service;
    bool ok = false;
};

// Expands to a bare if statement, so it must stand alone as a statement; GTEST_SKIP returns from
// the test body.
#define REQUIRE_SESSION_BUS()                                                                                    \
    if (!QDBusConnection::sessionBus().isConnected())                                                             \
    GTEST_SKIP() << "no D-Bus session bus"

} // namespace

TEST_F(DesktopNotificationCenterTest, AsksForConsentOnceAndRemembersIt)
{
    int asked = 0;
    // Counts how often the asker is consulted; this one grants.
    auto center = makeCenter(nullptr, [&asked]() -> QCoro::Task<std::optional<bool>> {
        ++asked;
        co_return true;
    });
    // Nothing is stored yet, so the status is NotDetermined before any request.
    EXPECT_EQ(QCoro::waitFor(center->authorizationStatus()), NotificationAuthorization::NotDetermined);
    auto result = QCoro::waitFor(center->requestAuthorization());
    EXPECT_TRUE(result.granted);
    EXPECT_FALSE(result.failed);
    // The second request answers from the stored grant: asked stays 1 and the preferences were
    // synced only once.
    result = QCoro::waitFor(center->requestAuthorization());
    EXPECT_TRUE(result.granted);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(preferences.syncs, 1);

    // The decision outlives the object.
    auto later = makeCenter(nullptr, [&asked]() -> QCoro::Task<std::optional<bool>> {
        ++asked;
        co_return false;
    });
    // A new center over the same preferences reads Authorized without asking, even though its
    // asker would refuse.
    EXPECT_EQ(QCoro::waitFor(later->authorizationStatus()), NotificationAuthorization::Authorized);
    EXPECT_TRUE(QCoro::waitFor(later->requestAuthorization()).granted);
    EXPECT_EQ(asked, 1);
}

TEST_F(DesktopNotificationCenterTest, RefusalIsStoredAndAFailedQuestionIsNot)
{
    // An empty optional models a question that could not be put; the test later sets false and
    // then true.
    std::optional<bool> answer; // asking fails
    int asked = 0;
    auto center = makeCenter(nullptr, [&]() -> QCoro::Task<std::optional<bool>> {
        ++asked;
        co_return answer;
    });
    auto result = QCoro::waitFor(center->requestAuthorization());
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(result.granted);
    // A failed question stores nothing, so the status stays NotDetermined and the next request
    // asks again.
    EXPECT_EQ(QCoro::waitFor(center->authorizationStatus()), NotificationAuthorization::NotDetermined);

    answer = false;
    result = QCoro::waitFor(center->requestAuthorization());
    EXPECT_FALSE(result.failed);
    EXPECT_FALSE(result.granted);
    // A refusal is stored as Denied.
    EXPECT_EQ(QCoro::waitFor(center->authorizationStatus()), NotificationAuthorization::Denied);
    answer = true;
    // Once Denied, the answer comes from storage: the asker, now ready to say true, is not called,
    // so asked ends at 2.
    EXPECT_FALSE(QCoro::waitFor(center->requestAuthorization()).granted);
    EXPECT_EQ(asked, 2);
}

TEST_F(DesktopNotificationCenterTest, PendingRequestsAreReplacedByIdAndKeptInAFile)
{
    auto center = makeCenter();
    ASSERT_TRUE(addRequest(*center, daily(QStringLiteral("vessora.checkin"), 20, 0)));
    ASSERT_TRUE(addRequest(*center, daily(QStringLiteral("vessora.pill"), 20, 0)));
    // Seconds are given here to show that stored one-time triggers keep only whole minutes.
    ASSERT_TRUE(addRequest(*center, once(QStringLiteral("vessora.period"), QDateTime(QDate(2026, 4, 19), QTime(20, 0, 45)))));
    // The same id replaces: still three, with the new trigger.
    ASSERT_TRUE(addRequest(*center, daily(QStringLiteral("vessora.checkin"), 7, 30)));
    ASSERT_EQ(center->pending().size(), 3);
    // Re-adding the check-in id replaced it in place, so it is still first, now at 07:30.
    EXPECT_EQ(center->pending().at(0).hour, 7);
    EXPECT_EQ(center->pending().at(2).fireAt, QDateTime(QDate(2026, 4, 19), QTime(20, 0))) << "seconds are dropped";

    // Unknown ids in the list are ignored without failing.
    center->removePending({QStringLiteral("vessora.pill"), QStringLiteral("unknown")});
    ASSERT_EQ(center->pending().size(), 2);

    const QString file = temp.path() + QStringLiteral("/Vessora/notifications.json");
    ASSERT_TRUE(QFileInfo::exists(file));
    auto reloaded = makeCenter();
    EXPECT_EQ(reloaded->pending(), center->pending());
    // The clock reads 08:59:30 on 1 April, so today's 07:30 has passed. The earliest trigger is
    // therefore the check-in at 07:30 on 2 April, ahead of the one-time request on 19 April.
    EXPECT_EQ(reloaded->nextDue(), QDateTime(QDate(2026, 4, 1), QTime(7, 30)).addDays(1));

    QString error;
    // An empty id is refused with an error message; hour 24 and an invalid time are refused too,
    // so the two stored requests remain.
    EXPECT_FALSE(addRequest(*center, once(QString(), clock.now()), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(addRequest(*center, daily(QStringLiteral("bad"), 24, 0)));
    EXPECT_FALSE(addRequest(*center, once(QStringLiteral("bad"), QDateTime())));
    EXPECT_EQ(center->pending().size(), 2);
}

TEST_F(DesktopNotificationCenterTest, FailedStoreWriteRefusesTheRequest)
{
    auto center = makeCenter();
    ASSERT_TRUE(addRequest(*center, daily(QStringLiteral("vessora.checkin"), 20, 0)));
    // A file where the folder should be makes every write fail.
    const QString folder = temp.path() + QStringLiteral("/Vessora");
    // Replacing the app folder with a plain file makes the store's writes fail.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(addRequest(*center, daily(QStringLiteral("vessora.pill"), 20, 0), &error));
    EXPECT_FALSE(error.isEmpty());
    // The failed add is not kept in memory either; only the earlier request remains.
    ASSERT_EQ(center->pending().size(), 1);
    EXPECT_EQ(center->pending().front().id, QStringLiteral("vessora.checkin"));
}

TEST_F(DesktopNotificationCenterTest, OneShotRequestCallsNotifyWhenItComesDue)
{
    REQUIRE_SESSION_BUS();
    BusService bus;
    if (!bus.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";

    // Real time, seen 400 ms before the next minute starts.
    ShiftedClock shifted;
    const QDateTime realNow = QDateTime::currentDateTime();
    const QDateTime minute = QDateTime(realNow.date(), QTime(realNow.time().hour(), realNow.time().minute())).addSecs(60);
    // Example: at 10:15:12.300 real time, minute is 10:16:00 and the offset is 47.7 s minus 0.4 s,
    // so the shifted clock reads 10:15:59.600.
    shifted.offsetMs = realNow.msecsTo(minute) - 400;

    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    auto center = makeCenter(&shifted);
    // The 30 seconds past the minute are dropped, so the request falls due at minute, about 400 ms
    // of real time after it is added.
    ASSERT_TRUE(addRequest(*center, once(QStringLiteral("lumae.clinic.rem.rem-demo-01"), minute.addSecs(30),
                                         QStringLiteral("Follow-up visit"))));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !bus.service.calls.isEmpty(); }, 3000));
    const auto &call = bus.service.calls.front();
    // Adding the offset turns the daemon's real receive time into shifted time, which must not be
    // earlier than minute.
    EXPECT_GE(minute.msecsTo(call.at.addMSecs(shifted.offsetMs)), 0) << "fired before it was due (ms after it)";
    EXPECT_EQ(call.summary, QStringLiteral("LUMÁE"));
    EXPECT_EQ(call.body, QStringLiteral("Follow-up visit"));
    // A first showing asks for a new notification, so replaces id is 0.
    EXPECT_EQ(call.replacesId, 0u);
    // Withdrawn once the service took it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return center->pending().isEmpty(); }, 3000));
    // The extra wait gives any second delivery time to arrive before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(bus.service.calls.size(), 1) << "a one-shot request shows once";

    // Delivered requests are gone from the file too.
    EXPECT_TRUE(makeCenter(&shifted)->pending().isEmpty());
}

TEST_F(DesktopNotificationCenterTest, DailyRequestRepeatsAndReplacesItsLastShowing)
{
    REQUIRE_SESSION_BUS();
    BusService bus;
    if (!bus.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";

    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    auto center = makeCenter();
    ASSERT_TRUE(addRequest(*center, daily(QStringLiteral("vessora.checkin"), 9, 0)));
    // At 08:59:30, today's 09:00 is still ahead, so it is next.
    EXPECT_EQ(center->nextDue(), QDateTime(QDate(2026, 4, 1), QTime(9, 0)));

    // Thirty seconds early, so nothing is sent.
    center->deliverDue(); // 08:59:30
    QTest::qWait(50);
    EXPECT_TRUE(bus.service.calls.isEmpty());

    QSignalSpy delivered(center.get(), &DesktopNotificationCenter::delivered);
    // Exactly 09:00 counts as due.
    clock.advance(std::chrono::seconds(30)); // 09:00:00
    center->deliverDue();
    ASSERT_TRUE(delivered.wait(3000));
    ASSERT_EQ(bus.service.calls.size(), 1);
    // After showing, the daily request stays pending and moves to the same time on the next day.
    EXPECT_EQ(center->nextDue(), QDateTime(QDate(2026, 4, 2), QTime(9, 0)));
    ASSERT_EQ(center->pending().size(), 1);

    clock.advance(std::chrono::hours(24));
    center->deliverDue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.service.calls.size() == 2; }, 3000));
    // The second showing passes the id the daemon gave the first (41, from lastId 40). Notify
    // echoes that id without bumping lastId, so both checks see 41.
    EXPECT_NE(bus.service.calls[1].replacesId, 0u);
    EXPECT_EQ(bus.service.calls[1].replacesId, bus.service.lastId);
}

// A daily reminder the notification service did not take (it was not there) is not taken for
// shown: its record is given back, and the next look, once the service is there, shows it once.
TEST_F(DesktopNotificationCenterTest, ADailyReminderTheServiceDidNotTakeShowsOnceItIsThere)
{
    REQUIRE_SESSION_BUS();
    // This test needs the name unowned at first, so the first delivery finds no daemon.
    if (QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")))
        GTEST_SKIP() << "a notification service is on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    auto center = makeCenter();
    const NotificationRequest checkIn = daily(QStringLiteral("vessora.checkin"), 9, 0);
    ASSERT_TRUE(addRequest(*center, checkIn));
    // Path of the request's record of a showing, kept in the app folder.
    const QString record = temp.path() + QStringLiteral("/Vessora/") + DesktopNotificationCenter::shownRecordName(checkIn.id);

    // Its time, with no service to show it: the claim in its record goes back.
    clock.current = QDateTime(QDate(2026, 4, 1), QTime(9, 0, 10));
    center->deliverDue();
    // Up to 5 s is allowed for the failed call to come back from the bus, after which the record
    // must be gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(record); }, 5000)) << "taken for shown";

    BusService bus;
    if (!bus.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    // Now a daemon is present, and at 09:01 the same occurrence is delivered.
    clock.current = QDateTime(QDate(2026, 4, 1), QTime(9, 1));
    QSignalSpy delivered(center.get(), &DesktopNotificationCenter::delivered);
    center->deliverDue();
    ASSERT_TRUE(delivered.wait(3000));
    // At 09:02 nothing new is sent, because the occurrence was taken once.
    clock.current = QDateTime(QDate(2026, 4, 1), QTime(9, 2));
    center->deliverDue();
    QTest::qWait(200);
    EXPECT_EQ(bus.service.calls.size(), 1);
    // The daily request remains stored for later days.
    EXPECT_EQ(makeCenter()->pending().size(), 1);
}

// A reminder's text shows as it was written: escaped for a service that reads markup in its
// bodies, as it stands for one that does not.
TEST_F(DesktopNotificationCenterTest, ABodyShowsAsWrittenWhetherTheServiceReadsMarkupOrNot)
{
    REQUIRE_SESSION_BUS();
    // Holds tags, an ampersand, an image and a link, so the escaping of each can be seen.
    const QString written =
        QStringLiteral("<b>Tái khám</b> & <img src=\"file:///tmp/x.png\"> <a href=\"https://example.test\">xem</a>");
    // The first case advertises body-markup and expects every special character escaped; the
    // second lacks it and expects the text unchanged.
    const struct {
        QStringList capabilities;
        QString body;
    } cases[] = {
        {{QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")},
         QStringLiteral("&lt;b&gt;Tái khám&lt;/b&gt; &amp; &lt;img src=&quot;file:///tmp/x.png&quot;&gt; "
                        "&lt;a href=&quot;https://example.test&quot;&gt;xem&lt;/a&gt;")},
        {{QStringLiteral("actions"), QStringLiteral("body")}, written},
    };
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    for (const auto &c : cases) {
        // Created inside the loop so each case gets a fresh daemon with no calls, released by name
        // at the end of the iteration.
        BusService bus;
        if (!bus.ok)
            GTEST_SKIP() << "another notification service owns the name on this bus";
        bus.service.capabilities = c.capabilities;
        auto center = makeCenter();
        // The same id in both cases, so the second add replaces the first case's entry in the
        // shared store.
        ASSERT_TRUE(addRequest(*center, once(QStringLiteral("lumae.clinic.rem.rem-typed"), clock.now().addSecs(60), written)));
        // The fixture clock keeps advancing across cases, so each request falls due exactly one
        // minute after it was added.
        clock.advance(std::chrono::seconds(60));
        QSignalSpy delivered(center.get(), &DesktopNotificationCenter::delivered);
        center->deliverDue();
        // The capabilities are printed on failure to tell the cases apart.
        ASSERT_TRUE(delivered.wait(3000)) << c.capabilities.join(u' ').toStdString();
        ASSERT_EQ(bus.service.calls.size(), 1);
        EXPECT_EQ(bus.service.calls.front().summary, QStringLiteral("LUMÁE"));
        EXPECT_EQ(bus.service.calls.front().body.toStdString(), c.body.toStdString()) << c.capabilities.join(u' ').toStdString();
    }
}

TEST_F(DesktopNotificationCenterTest, WithoutConsentDueRequestsPassSilently)
{
    REQUIRE_SESSION_BUS();
    BusService bus;
    if (!bus.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";

    // Consent is stored as refused before the request falls due.
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("denied"));
    auto center = makeCenter();
    ASSERT_TRUE(addRequest(*center, once(QStringLiteral("vessora.period"), clock.now().addSecs(60))));
    clock.advance(std::chrono::minutes(2));
    center->deliverDue();
    QTest::qWait(200);
    EXPECT_TRUE(bus.service.calls.isEmpty());
    // The due request is consumed anyway: no call was made and it is no longer pending.
    EXPECT_TRUE(center->pending().isEmpty());
}

TEST_F(DesktopNotificationCenterTest, OneShotMissedWhileClosedShowsAtNextStart)
{
    REQUIRE_SESSION_BUS();
    BusService bus;
    if (!bus.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";

    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    {
        auto center = makeCenter();
        ASSERT_TRUE(addRequest(*center, once(QStringLiteral("vessora.period"), QDateTime(QDate(2026, 4, 1), QTime(12, 0)))));
        ASSERT_TRUE(addRequest(*center, daily(QStringLiteral("vessora.checkin"), 10, 0)));
    }
    // It is now 08:00 on the next day, so both the 12:00 one-time request and the 10:00 daily one
    // from yesterday were missed.
    clock.current = QDateTime(QDate(2026, 4, 2), QTime(8, 0));
    // No deliverDue call follows; building the center alone leads to the daemon being called.
    auto center = makeCenter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bus.service.calls.isEmpty(); }, 3000));
    QTest::qWait(100);
    // Only the one-time request is shown; the daily one skips its missed occurrence.
    ASSERT_EQ(bus.service.calls.size(), 1) << "the missed daily one is not shown late";
    EXPECT_EQ(center->pending().size(), 1);
    // The daily request's next trigger is today at 10:00.
    EXPECT_EQ(center->nextDue(), QDateTime(QDate(2026, 4, 2), QTime(10, 0)));
}

#include "DesktopNotificationCenterTest.moc"

// A one-time reminder the app shows goes once the notification service took it: refused, it
// stays (also across a restart) and is shown on a later look, once.
TEST_F(DesktopNotificationCenterTest, AOneTimeReminderStaysUntilTheServiceTakesItAndThenShowsOnce)
{
    REQUIRE_SESSION_BUS();
    BusService bus;
    if (!bus.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    // Every Notify is answered with this refusal until it is cleared.
    bus.service.answerError = QStringLiteral("org.freedesktop.Notifications.Error.Busy");
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    const NotificationRequest visit = once(QStringLiteral("lumae.clinic.rem.rem-demo-01"), QDateTime(QDate(2026, 4, 1), QTime(9, 0)),
                                           QStringLiteral("Follow-up visit"));
    auto center = makeCenter();
    ASSERT_TRUE(addRequest(*center, visit));
    clock.current = QDateTime(QDate(2026, 4, 1), QTime(9, 0, 10));
    center->deliverDue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.service.calls.size() == 1; }, 3000));
    QTest::qWait(100);
    // After the refusal the request is still pending, both in memory and in the reloaded file; the
    // messages print only on failure.
    EXPECT_EQ(center->pending().size(), 1) << "withdrawn though the service refused it";
    EXPECT_EQ(makeCenter()->pending().size(), 1) << "gone from the file";

    // Not asked again at once; the next look, the service taking it, shows it and it goes.
    center->deliverDue();
    // With the clock still at 09:00:10, this second look sends nothing.
    QTest::qWait(100);
    EXPECT_EQ(bus.service.calls.size(), 1);
    // The daemon now accepts, and two minutes later the retry goes out.
    bus.service.answerError.clear();
    clock.current = QDateTime(QDate(2026, 4, 1), QTime(9, 2));
    QSignalSpy delivered(center.get(), &DesktopNotificationCenter::delivered);
    center->deliverDue();
    ASSERT_TRUE(delivered.wait(3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return center->pending().isEmpty(); }, 3000));
    // A later look sends nothing more: two calls in all, one refused and one taken.
    clock.current = QDateTime(QDate(2026, 4, 1), QTime(9, 5));
    center->deliverDue();
    QTest::qWait(100);
    EXPECT_EQ(bus.service.calls.size(), 2);
    EXPECT_TRUE(makeCenter()->pending().isEmpty());
}

// A call that left and had no answer in time (the service stalled, and shows it when it
// recovers) counts as shown: the app sends no second one for that occurrence, while one the
// service refused is sent again.
TEST_F(DesktopNotificationCenterTest, ADailyReminderWhoseCallLeftIsNotSentAgainWhenItHadNoAnswer)
{
    REQUIRE_SESSION_BUS();
    BusService bus;
    if (!bus.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    const struct {
        const char *name;
        QString answer;
        qsizetype calls; // after three looks, the service taking it from the second on
    } cases[] = {
        {"no answer in time", QStringLiteral("org.freedesktop.DBus.Error.NoReply"), 1},
        {"refused, then taken", QStringLiteral("org.freedesktop.Notifications.Error.Busy"), 2},
    };
    int day = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the daemon's record so each case counts from zero.
        bus.service.calls.clear();
        bus.service.answerError = c.answer;
        // The center is made at 08:00, so 09:00 is still ahead when the request is added.
        clock.current = QDateTime(QDate(2026, 4, day), QTime(8, 0));
        auto center = makeCenter();
        const NotificationRequest checkIn = daily(QStringLiteral("vessora.checkin"), 9, 0);
        ASSERT_TRUE(addRequest(*center, checkIn));
        clock.current = QDateTime(QDate(2026, 4, day), QTime(9, 0, 5));
        // The first look, at 09:00:05, meets the case's error answer.
        center->deliverDue();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bus.service.calls.size() == 1; }, 3000));
        QTest::qWait(100);
        // From here on, the daemon takes every call.
        bus.service.answerError.clear();
        clock.current = QDateTime(QDate(2026, 4, day), QTime(9, 1));
        center->deliverDue();
        (void)QTest::qWaitFor([&] { return bus.service.calls.size() == c.calls; }, 3000);
        QTest::qWait(200);
        clock.current = QDateTime(QDate(2026, 4, day), QTime(9, 2));
        center->deliverDue();
        QTest::qWait(200);
        // The NoReply case ends with one call, because the unanswered call counts as shown. The
        // Busy case ends with two: the refused call and the one taken at 09:01.
        EXPECT_EQ(bus.service.calls.size(), c.calls);
        ++day;
    }
}

// The app replaces the record of a showing at its name, as the notifier does: a link put there to
// a file elsewhere, or a second name of another file, is replaced, never written through.
TEST_F(DesktopNotificationCenterTest, TheRecordOfAShowingReplacesALinkAtItsNameAndNeverWritesThroughIt)
{
    REQUIRE_SESSION_BUS();
    BusService bus;
    if (!bus.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    // A second temporary folder, outside the app folder, holds the files that the record path is
    // pointed at.
    QTemporaryDir outside;
    // Long, distinctive content, so any overwrite or truncation of the target shows up in the
    // comparison.
    const QByteArray usersFile = QByteArray("Notes of my own, kept outside the app's folder.\n").repeated(40);
    const struct {
        const char *name;
        // Each case plants a different kind of link at the record path; both calls return 0 on
        // success.
        std::function<int(const QByteArray &target, const QByteArray &at)> put;
    } cases[] = {
        {"a symbolic link", [](const QByteArray &target, const QByteArray &at) { return ::symlink(target.constData(), at.constData()); }},
        {"a second name", [](const QByteArray &target, const QByteArray &at) { return ::link(target.constData(), at.constData()); }},
    };
    int day = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own target, so the first case's file cannot affect the second.
        const QString target = outside.path() + QStringLiteral("/notes-%1.txt").arg(day);
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(usersFile) == usersFile.size());
        }
        clock.current = QDateTime(QDate(2026, 4, day), QTime(8, 0));
        auto center = makeCenter();
        const NotificationRequest checkIn = daily(QStringLiteral("vessora.checkin"), 9, 0);
        ASSERT_TRUE(addRequest(*center, checkIn));
        const QString record = temp.path() + QStringLiteral("/Vessora/") + DesktopNotificationCenter::shownRecordName(checkIn.id);
        // Clears any existing entry, because symlink and link fail when the path already exists.
        QFile::remove(record);
        ASSERT_EQ(c.put(QFile::encodeName(target), QFile::encodeName(record)), 0);
        clock.current = QDateTime(QDate(2026, 4, day), QTime(9, 0, 5));
        QSignalSpy delivered(center.get(), &DesktopNotificationCenter::delivered);
        center->deliverDue();
        ASSERT_TRUE(delivered.wait(3000));
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The outside file must be unchanged byte for byte.
        EXPECT_EQ(f.readAll(), usersFile) << "written through";
        struct stat st {};
        // lstat does not follow a symbolic link. A regular file here with a link count of 1
        // therefore means the record is a fresh entry, neither the planted link nor a second name
        // of the target.
        ASSERT_EQ(::lstat(QFile::encodeName(record).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1) << "the entry was not replaced";
        QFile r(record);
        ASSERT_TRUE(r.open(QIODevice::ReadOnly));
        // The record's content must equal what shownRecord builds for this request and date.
        EXPECT_EQ(r.readAll(), DesktopNotificationCenter::shownRecord(checkIn, QDate(2026, 4, day)));
        ++day;
    }
}
