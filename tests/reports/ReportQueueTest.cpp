// The report draft and the offline queue: capacity, the retry schedule, flushes that overlap with
// new reports, and writes that fail.
#include "ReportTestSupport.h"
#include "support/ScopedTimeZone.h"

#include "platform/DesktopAppFiles.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vessora;
using namespace vessora::reports;
using namespace vessora::testing;
using core::AppLanguage;

namespace {

// Tests the report manager's draft file and offline queue through a fixture that builds a
// ReportManager over in-memory files, a fake HTTP client and a stepping clock. failUploads and
// acceptUploads swap the fake client's handler, so a test can change how later uploads end between
// steps. text turns a toast key into its English string, so assertions compare what the user would
// read. ReportQueueFileTest repeats the queue checks against real files in a temporary folder, so
// damaged bytes can be written, read back and found beside the queue. Tests arrange the files
// first and then call build(), because the manager is constructed over whatever the store holds at
// that point.
struct ReportQueueTest : ::testing::Test, ReportFixture {
    // Resolves the key through the English localisation, so a wrong key or a wrong toast both fail
    // the comparison.
    QString text(const char *key) { return core::localized(QString::fromLatin1(key), AppLanguage::en); }
    void failUploads()
    {
        // Every request fails at the transport level, whichever endpoint it targets, so an upload
        // attempt ends with the report left in the queue.
        fake.http.handler = [](const platform::HttpRequest &) { return FakeHttpClient::transportFailure(); };
    }
    void acceptUploads(QByteArray body = R"({"ok":true,"folder":"F1"})")
    {
        // The body is captured by value because the handler outlives this call. The default reply
        // names folder F1, which tests later read back through lastSentFolder.
        fake.http.handler = [body](const platform::HttpRequest &) { return FakeHttpClient::reply(200, body); };
    }
};

TEST_F(ReportQueueTest, ConstructionReadsTheDraftFlagAndTheQueueCount)
{
    // Three entries with attempts 0, 1 and 2, encoded as the queue file would hold them.
    // Construction has to report their count, not their contents.
    const QByteArray three = QueuedReport::encodeList({{QUuid::createUuid(), "a", clock.now(), 0},
                                                       {QUuid::createUuid(), "b", clock.now(), 1},
                                                       {QUuid::createUuid(), "c", clock.now(), 2}});
    // A nullopt draft or queue means that file is absent from the store in that case. The
    // truncated list in the last case makes the whole queue unreadable, so the count is 0.
    const struct {
        const char *name;
        std::optional<QByteArray> draft, queue;
        bool hasDraft;
        int queued;
    } cases[] = {
        {"nothing on disk", std::nullopt, std::nullopt, false, 0},
        {"draft and three queued", QByteArray("{}"), three, true, 3},
        {"unreadable queue", std::nullopt, QByteArray("[{\"id\":1}"), false, 0},
    };
    for (const auto &c : cases) {
        // Clearing first keeps one case's files from reaching the next, since build() reads
        // whatever the store holds.
        fake.files.files.clear();
        if (c.draft)
            fake.files.files.insert(draftPath(), *c.draft);
        if (c.queue)
            fake.files.files.insert(queuePath(), *c.queue);
        // build() replaces the previous manager, so each case sees a fresh construction over its
        // own files.
        ReportManager &m = build();
        EXPECT_EQ(m.hasDraft(), c.hasDraft) << c.name;
        EXPECT_EQ(m.queuedCount(), c.queued) << c.name;
        // The queue folder is created even when nothing was on disk, including when the queue
        // could not be read.
        EXPECT_TRUE(fake.files.folders.contains(QStringLiteral("/memory/Vessora/reports-queue"))) << c.name;
    }
}

// Every report carries the navigator's screen name: "Today" before there is one to follow, then
// each name it takes (one notification per change), and "Today" again once it is gone.
TEST_F(ReportQueueTest, TheScreenNameIsTheNavigators)
{
    ReportManager &m = build();
    EXPECT_EQ(m.currentScreen(), "Today");
    // The spy counts emitted changes only, so a repeated or unchanged name must not add to it.
    QSignalSpy changed(&m, &ReportManager::currentScreenChanged);
    auto navigator = std::make_unique<core::Navigator>(clock.now());
    // Following a navigator that already shows Today emits nothing, because the name does not
    // change.
    m.followNavigator(navigator.get());
    EXPECT_EQ(changed.count(), 0) << "both say Today";
    navigator->setScreen(core::Navigator::Screen::Lock);
    EXPECT_EQ(m.currentScreen(), "Lock");
    navigator->setScreen(core::Navigator::Screen::Home);
    navigator->startHome();
    // The count of three covers Lock and the later moves up to Settings. Selecting tab 3 again is
    // a repeat and must not add a notification.
    navigator->setTab(3);
    navigator->setTab(3);
    EXPECT_EQ(m.currentScreen(), "Settings");
    EXPECT_EQ(changed.count(), 3);
    // Destroying the followed navigator drops the manager back to Today, so the manager has to
    // notice the navigator going away.
    navigator.reset();
    EXPECT_EQ(m.currentScreen(), "Today");
}

TEST_F(ReportQueueTest, TheEleventhReportDropsTheOldest)
{
    ReportManager &m = build();
    // Eleven enqueues against a cap of ten. The oldest entry, body-1, is dropped to make room for
    // body-11.
    for (int i = 1; i <= 11; ++i)
        ASSERT_TRUE(m.enqueueReport("body-" + QByteArray::number(i)));
    const auto queue = queueFile();
    ASSERT_EQ(queue.size(), 10);
    EXPECT_EQ(queue.first().payloadJSON, "body-2");
    EXPECT_EQ(queue.last().payloadJSON, "body-11");
    // A newly queued entry starts with no attempts.
    EXPECT_EQ(queue.last().attempts, 0);
    EXPECT_EQ(m.queuedCount(), 10);
}

TEST_F(ReportQueueTest, QueueFileRoundTripsAndSkipsDamagedEntries)
{
    ScopedTimeZone zone("Asia/Ho_Chi_Minh");
    // One entry with three attempts and a local creation time, so the round trip also covers the
    // time conversion.
    const QList<QueuedReport> list{{QUuid::createUuid(), R"({"app":"x"})", QDateTime(QDate(2026, 3, 15), QTime(9, 0)), 3}};
    const QByteArray json = QueuedReport::encodeList(list);
    // Decoding the encoded list returns the same entries and reports zero skipped.
    EXPECT_EQ(QueuedReport::decodeList(json), (QueuedReport::Decoded{list, 0}));
    // The id is stored as upper-case text without braces.
    EXPECT_TRUE(json.contains(list.first().id.toString(QUuid::WithoutBraces).toUpper().toLatin1()));
    // 2026-03-15 09:00 in Ho Chi Minh City is 795 232 800 s after 2001-01-01 UTC.
    EXPECT_TRUE(json.contains("\"createdAt\":795232800")) << json.toStdString();

    // One bad entry between two good ones: the good ones are kept, in order.
    const QByteArray good = json.mid(1, json.size() - 2);
    // Each bad entry differs from a valid one in a single field (id, payload, attempts,
    // createdAt), or it is not an object at all.
    const struct {
        const char *bad;
    } entries[] = {
        {R"({"id":"x","payloadJSON":"","createdAt":0,"attempts":0})"},
        {R"({"payloadJSON":"","createdAt":0,"attempts":0})"},
        {R"({"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF","payloadJSON":"**","createdAt":0,"attempts":0})"},
        {R"({"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF","payloadJSON":"","createdAt":0,"attempts":1.5})"},
        {R"({"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF","payloadJSON":"","createdAt":"0","attempts":0})"},
        {"7"},
    };
    for (const auto &e : entries) {
        // good is the encoded single-entry list with its brackets removed, so one good entry sits
        // on each side of the bad one.
        const auto decoded = QueuedReport::decodeList("[" + good + "," + e.bad + "," + good + "]");
        ASSERT_TRUE(decoded) << e.bad;
        // list + list shows that both neighbours survive, in their original order.
        EXPECT_EQ(decoded->entries, list + list) << e.bad;
        EXPECT_EQ(decoded->skipped, 1) << e.bad;
    }
    // Only a text that is no JSON list at all reads as nothing.
    for (const char *damaged : {"{}", "not json", "[{}"})
        EXPECT_FALSE(QueuedReport::decodeList(damaged)) << damaged;
}

// The queue file on disk, damaged in place as a crash, a full disk or a hand edit leaves it.
struct ReportQueueFileTest : ::testing::Test {
    // The folder is removed with the fixture, so one test's files never reach another.
    QTemporaryDir dir;
    // Real files rooted in the temporary folder. The member is declared after dir, so it is
    // constructed once the path exists.
    platform::DesktopAppFiles files{dir.path()};
    FakePlatform fake;
    SteppingClock clock;

    QString queuePath() const { return dir.path() + QStringLiteral("/Vessora/reports-queue/pending.json"); }
    // Each call gives a fresh manager over the same real files. Dropping one manager and starting
    // another stands in for a restart.
    std::unique_ptr<ReportManager> start()
    {
        platform::Platform p = fake.platform();
        p.files = &files;
        p.clock = &clock;
        return std::make_unique<ReportManager>(p, ReportConfig{});
    }
    // Decodes what is on disk now. An absent or unreadable file gives an empty list instead of an
    // error.
    QList<QueuedReport> onDisk() const
    {
        const auto bytes = files.read(queuePath());
        const auto decoded = bytes ? QueuedReport::decodeList(*bytes) : std::nullopt;
        return decoded ? decoded->entries : QList<QueuedReport>();
    }
    // The files kept aside beside the queue, with their bytes.
    QMap<QString, QByteArray> keptAside() const
    {
        QMap<QString, QByteArray> out;
        const QDir folder(dir.path() + QStringLiteral("/Vessora/reports-queue"));
        // Only names with an unreadable- suffix after pending.json count as kept aside; the queue
        // file itself is excluded.
        for (const QString &name : folder.entryList({QStringLiteral("pending.json.unreadable-*")}, QDir::Files))
            out.insert(name, files.read(folder.filePath(name)).value_or(QByteArray()));
        return out;
    }
};

TEST_F(ReportQueueFileTest, ADamagedEntryLosesOnlyItselfAndTheFileIsKeptBeforeItIsRewritten)
{
    QList<QueuedReport> five;
    // Five entries, report-1 to report-5, with attempts 0 to 4.
    for (int i = 1; i <= 5; ++i)
        five.append({QUuid::createUuid(), "report-" + QByteArray::number(i), clock.now(), i - 1});
    // The third entry's attempts become text.
    QJsonArray entries = QJsonDocument::fromJson(QueuedReport::encodeList(five)).array();
    QJsonObject third = entries.at(2).toObject();
    // Storing attempts as a string makes only this entry undecodable; the other four stay valid.
    third.insert(QStringLiteral("attempts"), QStringLiteral("2"));
    entries.replace(2, third);
    const QByteArray damaged = QJsonDocument(entries).toJson(QJsonDocument::Compact);
    {
        // A manager is started and dropped around the write, so the damaged file is in place
        // before the manager under test starts.
        auto setup = start();
        ASSERT_TRUE(files.writeAtomic(queuePath(), damaged));
    }

    auto manager = start();
    // Four of the five entries decode, and the skipped one is not counted.
    EXPECT_EQ(manager->queuedCount(), 4);
    ASSERT_TRUE(manager->enqueueReport("report-6"));
    QList<QByteArray> bodies;
    for (const QueuedReport &entry : onDisk())
        bodies.append(entry.payloadJSON);
    // report-3 is gone, the others keep their order, and the new entry comes last.
    EXPECT_EQ(bodies, (QList<QByteArray>{"report-1", "report-2", "report-4", "report-5", "report-6"}));
    EXPECT_EQ(manager->queuedCount(), 5);
    // The first rewrite kept the original damaged bytes aside, byte for byte.
    EXPECT_EQ(keptAside().values(), QList<QByteArray>{damaged});
    // The rewritten file is whole: the next write keeps nothing more aside.
    ASSERT_TRUE(manager->enqueueReport("report-7"));
    // Still one copy: the file replaced this time decoded whole, so nothing more was kept aside.
    EXPECT_EQ(keptAside().size(), 1);
}

TEST_F(ReportQueueFileTest, AQueueFileThatCannotBeReadIsKeptAsideBeforeAnythingIsWritten)
{
    // Four contents that each fail to read as a JSON list.
    const QByteArray cases[] = {"not json", R"({"id":"x"})", "[{\"id\":", QByteArray("\xff\xfe[", 3)};
    for (const QByteArray &unreadable : cases) {
        SCOPED_TRACE(unreadable.toStdString());
        // Aside copies from the previous case are removed, so each case finds exactly its own.
        for (const QString &name : keptAside().keys())
            QFile::remove(dir.path() + QStringLiteral("/Vessora/reports-queue/") + name);
        {
            auto setup = start();
            ASSERT_TRUE(files.writeAtomic(queuePath(), unreadable));
        }
        auto manager = start();
        EXPECT_EQ(manager->queuedCount(), 0);
        EXPECT_EQ(files.read(queuePath()), unreadable) << "reading alone changes nothing";
        ASSERT_TRUE(manager->enqueueReport("new"));
        ASSERT_EQ(onDisk().size(), 1);
        EXPECT_EQ(onDisk().first().payloadJSON, "new");
        // The unreadable bytes survive in the aside copy, while the queue now holds only the new
        // report.
        EXPECT_EQ(keptAside().values(), QList<QByteArray>{unreadable});
        clock.advance(1s);
    }
}

TEST_F(ReportQueueTest, FailedSendsRetryAfter5_15_45_120_120SecondsThenOnlyOnActivation)
{
    failUploads();
    std::vector<qint64> uploadTimes; // seconds after the send, one per upload (two endpoints each)
    const QDateTime start = clock.now();
    // Filtering on kEndpoint records one time per upload, which is when the built-in endpoint is
    // tried.
    fake.http.handler = [&](const platform::HttpRequest &r) {
        if (r.url == QUrl(QString::fromLatin1(kEndpoint)))
            uploadTimes.push_back(start.secsTo(clock.now()));
        return FakeHttpClient::transportFailure();
    };
    ReportManager &m = build();
    m.formState()->setFormText(QStringLiteral("The calendar froze."));
    // The first send fails at once, so the report is queued and a warning toast appears.
    QCoro::waitFor(m.sendReport(AppLanguage::en));
    EXPECT_EQ(m.queuedCount(), 1);
    EXPECT_TRUE(m.toasts()->isWarning());
    EXPECT_EQ(m.toasts()->message(), text(ReportToasts::kQueued));

    // Moving the clock on runs every scheduled retry. Delays of 5, 15, 45, 120 and 120 s after the
    // send give upload times 0, 5, 20, 65, 185 and 305.
    clock.advance(1000s, 500ms);
    EXPECT_EQ(uploadTimes, (std::vector<qint64>{0, 5, 20, 65, 185, 305}));
    ASSERT_EQ(queueFile().size(), 1);
    // The initial send queues the report at 0 attempts, and each of the five retries adds one.
    // retryDelay(5) is empty, so no sixth timer is set.
    EXPECT_EQ(queueFile().first().attempts, 5);

    // No timed retry any more, but becoming active still flushes.
    m.sceneBecameActive(AppLanguage::en);
    EXPECT_EQ(uploadTimes.size(), 7u);
    EXPECT_EQ(queueFile().first().attempts, 6);
}

TEST_F(ReportQueueTest, AFlushOfMixedOutcomesKeepsTheFailedEntryAndShowsNoToast)
{
    ReportManager &m = build();
    failUploads();
    // With uploads failing, enqueuing cannot deliver either report before flushQueue is called.
    ASSERT_TRUE(m.enqueueReport("first"));
    ASSERT_TRUE(m.enqueueReport("second"));
    // The outcome is decided per body: first fails, and second is accepted with a reply that names
    // no folder.
    fake.http.handler = [](const platform::HttpRequest &r) {
        return r.body == "first" ? FakeHttpClient::transportFailure() : FakeHttpClient::reply(200, "{}");
    };
    QCoro::waitFor(m.flushQueue(AppLanguage::en));
    ASSERT_EQ(queueFile().size(), 1);
    EXPECT_EQ(queueFile().first().payloadJSON, "first");
    // One failure raises first's attempts from 0 to 1, which is why the next delay is
    // retryDelay(1) = 15 s.
    EXPECT_EQ(queueFile().first().attempts, 1);
    EXPECT_EQ(m.queuedCount(), 1);
    // A flush with mixed outcomes shows neither the queued nor the sent toast.
    EXPECT_FALSE(m.toasts()->hasToast());
    // A reply without ok and folder still counts as delivered and is recorded as accepted.
    EXPECT_EQ(m.lastSentFolder(), QStringLiteral("accepted"));
    EXPECT_EQ(clock.sleeps.back(), 15s); // the retry follows the first entry's attempts
}

TEST_F(ReportQueueTest, AllDeliveredRemovesTheQueueFile)
{
    ReportManager &m = build();
    ASSERT_TRUE(m.enqueueReport("a"));
    ASSERT_TRUE(m.enqueueReport("b"));
    acceptUploads();
    QCoro::waitFor(m.flushQueue(AppLanguage::en));
    // Delivering everything deletes the queue file instead of leaving an empty list.
    EXPECT_FALSE(fake.files.files.contains(queuePath()));
    EXPECT_EQ(m.queuedCount(), 0);
    // F1 comes from acceptUploads' default reply body.
    EXPECT_EQ(m.lastSentFolder(), QStringLiteral("F1"));
    EXPECT_FALSE(m.toasts()->isWarning());
    EXPECT_EQ(m.toasts()->message(), text(ReportToasts::kQueuedSent));

    // An empty queue shows nothing.
    m.showToast(QString(), false);
    clock.advance(5s);
    ASSERT_FALSE(m.toasts()->hasToast());
    QCoro::waitFor(m.flushQueue(AppLanguage::en));
    EXPECT_FALSE(m.toasts()->hasToast());
}

TEST_F(ReportQueueTest, AReportQueuedDuringAFlushStaysNothingIsSentTwiceAndSentWaitsForIt)
{
    // Replies wait for held.answer, so the test can act while an upload is in flight.
    HeldHttpClient held;
    // This has to be set before build(), which copies http into the platform it hands to the
    // manager.
    http = &held;
    ReportManager &m = build();
    ASSERT_TRUE(m.enqueueReport("early"));
    // startFlushQueue does not wait. The flush stops at its first upload, which is held.
    m.startFlushQueue(AppLanguage::en);
    ASSERT_EQ(held.waiting(), 1u);

    // While "early" is in flight: a new report is queued and other flushes are asked for.
    ASSERT_TRUE(m.enqueueReport("late"));
    // An activation and a network-path update during the flush must not start a second one, so
    // there is still one request.
    m.sceneBecameActive(AppLanguage::en);
    m.outbox()->handlePathUpdate(true);
    EXPECT_EQ(held.requests.size(), 1u);

    // The flush completes within this call, so the assertions below see its final state.
    held.answer(FakeHttpClient::reply(200, "{}"));
    // The flush removed only what it sent. late, added mid-flight, stays queued with zero
    // attempts.
    ASSERT_EQ(queueFile().size(), 1);
    EXPECT_EQ(queueFile().first().payloadJSON, "late");
    EXPECT_EQ(queueFile().first().attempts, 0);
    EXPECT_EQ(m.queuedCount(), 1);
    // The flush's own list went out, but "late" still waits: no "sent" yet.
    EXPECT_FALSE(m.toasts()->hasToast()) << m.toasts()->message().toStdString();

    // The next flush sends only "late".
    m.startFlushQueue(AppLanguage::en);
    ASSERT_EQ(held.waiting(), 1u);
    // Only late goes out: early was already removed, so nothing is sent twice.
    EXPECT_EQ(held.requests.back().body, "late");
    held.answer(FakeHttpClient::reply(200, "{}"));
    EXPECT_EQ(m.queuedCount(), 0);
    EXPECT_EQ(held.requests.size(), 2u);
    // The queue is now empty, so the sent toast appears.
    EXPECT_EQ(m.toasts()->message(), text(ReportToasts::kQueuedSent));
}

TEST_F(ReportQueueTest, ANetworkReturnFlushesOnlyWhenReportsWait)
{
    ReportManager &m = build();
    // Construction starts the network-reachability watch exactly once.
    EXPECT_EQ(fake.reachability.starts, 1);
    acceptUploads();
    // A network return with nothing queued sends nothing.
    fake.reachability.report(true);
    EXPECT_TRUE(fake.http.requests.empty());
    failUploads();
    // Queued while uploads fail, so the report stays in the queue.
    ASSERT_TRUE(m.enqueueReport("waiting"));
    acceptUploads();
    // Losing the network triggers nothing; only a return with a report waiting flushes.
    fake.reachability.report(false);
    EXPECT_TRUE(fake.http.requests.empty());
    fake.reachability.report(true);
    // A single request: the built-in endpoint accepted the report, so the second endpoint is never
    // tried.
    EXPECT_EQ(fake.http.requests.size(), 1u);
    EXPECT_EQ(m.queuedCount(), 0);
}

TEST_F(ReportQueueTest, ASendThatCannotBeQueuedKeepsTheFormAndTheDraft)
{
    // An earlier idea draft exists, so the test can check that it survives a send that fails.
    fake.files.files.insert(draftPath(), ReportDraft{ReportKind::idea, QStringLiteral("old"), {}}.toJson());
    ReportManager &m = build();
    failUploads();
    m.formState()->setFormText(QStringLiteral("hello"));
    m.setShowReportForm(true);
    // Writes fail from here on, so the report can neither be uploaded nor queued.
    fake.files.failWrites = true;
    QCoro::waitFor(m.sendReport(AppLanguage::en));
    // Nothing typed is lost: the form text, the open form and the old draft file all remain.
    EXPECT_EQ(m.formText(), QStringLiteral("hello"));
    EXPECT_TRUE(m.showReportForm());
    EXPECT_TRUE(m.hasDraft());
    EXPECT_TRUE(fake.files.files.contains(draftPath()));
    // isSending is cleared on this failing path too.
    EXPECT_FALSE(m.isSending());
    EXPECT_EQ(m.queuedCount(), 0);
    EXPECT_TRUE(m.toasts()->isWarning());
    EXPECT_EQ(m.toasts()->message(), text(ReportToasts::kQueueFailed));
}

TEST_F(ReportQueueTest, SavingADraftThatCannotBeWrittenKeepsTheFormOpen)
{
    ReportManager &m = build();
    m.formState()->setFormText(QStringLiteral("half a thought"));
    m.setShowReportForm(true);
    // With the draft write failing, saving must neither close the form nor claim that a draft
    // exists.
    fake.files.failWrites = true;
    m.saveDraft(AppLanguage::en);
    EXPECT_TRUE(m.showReportForm());
    EXPECT_FALSE(m.hasDraft());
    EXPECT_TRUE(m.toasts()->isWarning());
    EXPECT_EQ(m.toasts()->message(), text(ReportToasts::kDraftFailed));

    fake.files.failWrites = false;
    m.saveDraft(AppLanguage::en);
    // A successful save closes the form but leaves its fields as they were.
    EXPECT_FALSE(m.showReportForm());
    EXPECT_TRUE(m.hasDraft());
    EXPECT_EQ(m.toasts()->message(), text(ReportToasts::kDraftSaved));
    EXPECT_EQ(m.formText(), QStringLiteral("half a thought")); // the form keeps its fields
}

// A draft of 16.8 or 17 million characters used to say "draft saved" and resume as an empty form:
// the file was larger than a draft is read. Such a draft is refused before anything is written
// now, with its own warning; the form stays open with the text and the earlier draft stays as it
// was. A draft right at the bound is saved and resumes whole.
TEST_F(ReportQueueTest, ADraftIsSavedUpToTheSizeItResumesWithAndNoFurther)
{
    const QByteArray earlier = ReportDraft{ReportKind::idea, QStringLiteral("earlier"), {}}.toJson();
    fake.files.files.insert(draftPath(), earlier);
    ReportManager &m = build();
    // The bytes an empty bug draft takes as JSON. Each r adds one byte, so kMaxDraftBytes minus
    // this overhead is the longest text whose file lands exactly at the bound.
    const qint64 overhead = ReportDraft{ReportKind::bug, QString(), {}}.toJson().size();
    const struct {
        const char *name;
        qint64 length;
        bool saved;
    } cases[] = {
        {"16.8 million characters", 16'800'000, false},
        {"17 million characters", 17'000'000, false},
        {"a text that fills the file to the bound", ReportStorage::kMaxDraftBytes - overhead, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m.formState()->setFormKind(ReportKind::bug);
        m.formState()->setFormText(QString(qsizetype(c.length), u'r'));
        m.setShowReportForm(true);
        m.saveDraft(AppLanguage::en);
        if (!c.saved) {
            EXPECT_TRUE(m.showReportForm());
            EXPECT_EQ(m.formText().size(), c.length);
            EXPECT_TRUE(m.toasts()->isWarning());
            EXPECT_EQ(m.toasts()->message(), text(ReportToasts::kDraftTooLarge));
            EXPECT_NE(text(ReportToasts::kDraftTooLarge), text(ReportToasts::kDraftFailed));
            // The earlier draft's bytes are still in the store, untouched.
            EXPECT_TRUE(fake.files.files.value(draftPath()) == earlier) << "the draft was written";
            EXPECT_TRUE(m.hasDraft());
            continue;
        }
        EXPECT_FALSE(m.showReportForm());
        EXPECT_EQ(m.toasts()->message(), text(ReportToasts::kDraftSaved));
        // The saved file is exactly kMaxDraftBytes long.
        EXPECT_EQ(fake.files.files.value(draftPath()).size(), ReportStorage::kMaxDraftBytes);
        // Clearing the form first shows that resumeDraft restores the text from the file, not from
        // the form.
        m.formState()->setFormText(QString());
        m.resumeDraft();
        EXPECT_TRUE(m.showReportForm());
        EXPECT_EQ(m.formText().size(), c.length);
    }
}

TEST_F(ReportQueueTest, SaveDraftIsRefusedWhileASendRuns)
{
    HeldHttpClient held;
    http = &held;
    ReportManager &m = build();
    m.formState()->setFormText(QStringLiteral("sending this"));
    m.setShowReportForm(true);
    EXPECT_TRUE(m.formState()->canSaveDraft());
    m.startSendReport(AppLanguage::en);
    ASSERT_TRUE(m.isSending());
    // While a send runs, the form offers neither saving a draft nor a second send.
    EXPECT_FALSE(m.formState()->canSaveDraft());
    EXPECT_FALSE(m.formState()->canSend());
    // A direct saveDraft call is refused as well, not only disabled in the form.
    m.saveDraft(AppLanguage::en);
    EXPECT_FALSE(fake.files.files.contains(draftPath()));
    m.startSendReport(AppLanguage::en); // a second send is ignored
    EXPECT_EQ(held.requests.size(), 1u);
    // A 201 counts as success, and the form text is cleared after the send.
    held.answer(FakeHttpClient::reply(201, R"({"ok":true,"folder":"F9"})"));
    EXPECT_FALSE(m.isSending());
    EXPECT_TRUE(m.formState()->canSaveDraft());
    EXPECT_EQ(m.toasts()->message(), text(ReportToasts::kSent));
    EXPECT_EQ(m.formText(), QString());
}

TEST_F(ReportQueueTest, ADraftOpensWithTheImagesThatDecode)
{
    const QByteArray good = testJpeg(1);
    // One valid JPEG and one string that is not base64, so only the first becomes a screenshot.
    fake.files.files.insert(draftPath(), ReportDraft{ReportKind::idea, QStringLiteral("Idea text"),
                                                     {QString::fromLatin1(good.toBase64()), QStringLiteral("**not base64**")}}
                                             .toJson());
    ReportManager &m = build();
    m.resumeDraft();
    EXPECT_TRUE(m.showReportForm());
    // Opening from a draft does not count as coming from the action sheet.
    EXPECT_FALSE(m.cameFromActionSheet());
    EXPECT_EQ(m.formKind(), ReportKind::idea);
    EXPECT_EQ(m.formText(), QStringLiteral("Idea text"));
    ASSERT_EQ(m.formScreenshots().size(), 1);
    EXPECT_EQ(m.formScreenshots().first().jpegData, good);

    // A missing or damaged draft opens an empty bug report.
    fake.files.files.insert(draftPath(), "{");
    m.resumeDraft();
    EXPECT_EQ(m.formKind(), ReportKind::bug);
    EXPECT_TRUE(m.formText().isEmpty());
    EXPECT_TRUE(m.formScreenshots().isEmpty());
}

TEST_F(ReportQueueTest, RetryDelaysFollowTheFirstEntrysAttempts)
{
    // Indexed by the first entry's attempts: five timed delays, then none from attempts 5 onwards.
    const std::optional<std::chrono::milliseconds> expected[] = {5s, 15s, 45s, 120s, 120s, std::nullopt, std::nullopt};
    for (int attempts = 0; attempts < 7; ++attempts)
        EXPECT_EQ(ReportOutbox::retryDelay(attempts), expected[attempts]) << attempts;
}

} // namespace
