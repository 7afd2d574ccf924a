// The report body, its endpoints and its upload: the title rule, the twelve keys in order, the
// endpoint normalisation, the report-key header's destinations, and the upload over the real
// HTTP client against small servers on 127.0.0.1.
#include "ReportTestSupport.h"

#include "platform/DesktopAppFiles.h"
#include "platform/QtHttpClient.h"
#include "reports/ReportEndpoints.h"
#include "reports/ReportPayload.h"
#include "support/ScopedTimeZone.h"
#include "support/ScriptedHttpServer.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::reports;
using namespace vessora::testing;

namespace {

// Tests the report body, the endpoint rules and the upload at three levels. The first level is
// pure functions checked against case tables. The second is a ReportManager over the fake HTTP
// client, which records which requests carry the report key. The third is a ReportManager over the
// real Qt HTTP client, talking to scripted servers on the loopback address. An upload tries the
// built-in endpoint first, then a second candidate derived from the diagnostics endpoint, and a
// report that no candidate accepts stays queued. The server fixture lets each test set the time
// zone, timeout and plain-http host before build().
TEST(ReportTitleTest, FirstSentenceOfTheFirstLineCutTo140Characters)
{
    // This emoji is several code points but counts as one character, so 150 copies are cut to 140.
    const QString emoji = QStringLiteral("👩‍👩‍👧");
    const struct {
        QString text;
        ReportKind kind;
        QString title;
    } cases[] = {
        {QStringLiteral("   It crashed. Then it froze!\nSecond line."), ReportKind::bug, QStringLiteral("It crashed.")},
        {QStringLiteral("No stop mark here\nmore. text"), ReportKind::bug, QStringLiteral("No stop mark here")},
        {QStringLiteral("Version 1.2 is slow"), ReportKind::bug, QStringLiteral("Version 1.")},
        {QStringLiteral("Why? Because"), ReportKind::idea, QStringLiteral("Why?")},
        {QString(300, u'a'), ReportKind::bug, QString(140, u'a')},
        {emoji.repeated(150), ReportKind::idea, emoji.repeated(140)},
        {QStringLiteral(" \n\t \n"), ReportKind::bug, QStringLiteral("Bug report")},
        {QString(), ReportKind::idea, QStringLiteral("Feature idea")},
        {QStringLiteral("\u2028First\u2029Second"), ReportKind::bug, QStringLiteral("First")},
    };
    // The table covers these rules. The first sentence ends at a stop mark, including the one
    // inside 1.2. A line break ends the title, and longer text is cut at 140. Blank text falls
    // back to the kind's name. Unicode line and paragraph separators act as line breaks, and
    // leading ones are skipped.
    for (const auto &c : cases)
        EXPECT_EQ(reportTitle(c.text, c.kind), c.title) << c.text.toStdString();
}

TEST(ReportPayloadTest, TwelveKeysInOrderWithShotNamesAndFallbacks)
{
    // The zone is UTC+7, so the local 09:00:05.700 is written as 02:00:05Z, with the milliseconds
    // dropped.
    ScopedTimeZone zone("Asia/Ho_Chi_Minh");
    ReportPayloadInput input;
    input.kind = ReportKind::idea;
    input.text = QStringLiteral("Dark mode.\nPlease");
    input.screenshots = {CapturedScreenshot::make("one", {}), CapturedScreenshot::make("two", {}),
                         CapturedScreenshot::make("three", {})};
    input.language = core::AppLanguage::en;
    input.screen = QStringLiteral("Calendar");
    input.createdAt = QDateTime(QDate(2026, 3, 15), QTime(9, 0, 5, 700));
    input.appInfo.deviceModel = QStringLiteral("x86_64");
    input.appInfo.systemVersion = QStringLiteral("12");
    const QByteArray body = buildReportPayload(input);

    const char *keys[] = {"app", "type", "title", "text", "screenshots", "version", "build",
                          "device", "os", "language", "screen", "created_at"};
    qsizetype last = -1;
    for (const char *key : keys) {
        // Each key's first position in the raw bytes must increase. This checks order in the text
        // itself, which a parsed QJsonObject would not keep.
        const qsizetype at = body.indexOf(QByteArray("\"") + key + "\":");
        EXPECT_GT(at, last) << key;
        last = at;
    }
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    // Exactly twelve keys, with none extra.
    EXPECT_EQ(object.size(), 12);
    EXPECT_EQ(object.value(QStringLiteral("app")).toString(), QStringLiteral("LUMÁE"));
    EXPECT_EQ(object.value(QStringLiteral("type")).toString(), QStringLiteral("idea"));
    EXPECT_EQ(object.value(QStringLiteral("title")).toString(), QStringLiteral("Dark mode."));
    EXPECT_EQ(object.value(QStringLiteral("text")).toString(), input.text);
    // With no version or build given, the fallbacks are unknown and ?.
    EXPECT_EQ(object.value(QStringLiteral("version")).toString(), QStringLiteral("unknown"));
    EXPECT_EQ(object.value(QStringLiteral("build")).toString(), QStringLiteral("?"));
    EXPECT_EQ(object.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(object.value(QStringLiteral("screen")).toString(), QStringLiteral("Calendar"));
    EXPECT_EQ(object.value(QStringLiteral("created_at")).toString(), QStringLiteral("2026-03-15T02:00:05Z"));
    const QJsonArray shots = object.value(QStringLiteral("screenshots")).toArray();
    ASSERT_EQ(shots.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject shot = shots.at(i).toObject();
        // File names come from position: shot-1.jpg to shot-3.jpg.
        EXPECT_EQ(shot.value(QStringLiteral("filename")).toString(), QStringLiteral("shot-%1.jpg").arg(i + 1));
        EXPECT_EQ(shot.value(QStringLiteral("mime")).toString(), QStringLiteral("image/jpeg"));
        EXPECT_EQ(QByteArray::fromBase64(shot.value(QStringLiteral("data_base64")).toString().toLatin1()),
                  input.screenshots.at(i).jpegData);
    }
    input.screenshots.clear();
    // An empty list is still written, as an empty array followed by the next key.
    EXPECT_TRUE(buildReportPayload(input).contains("\"screenshots\":[],"));
}

TEST(ReportEndpointsTest, NormalisationTable)
{
    const QString host = QStringLiteral("192.168.1.50");
    const struct {
        const char *text;
        const char *url; // nullptr: refused
    } cases[] = {
        {"https://collector.example", "https://collector.example/report"},
        {"  https://collector.example:8443/logs \n", "https://collector.example:8443/report"},
        {"https://collector.example/v1/logs", "https://collector.example/report"},
        {"https://collector.example/api/logs/", "https://collector.example/report"},
        {"https://collector.example/x/report", "https://collector.example/x/report"},
        {"https://collector.example/x/report/", "https://collector.example/x/report/"},
        {"http://192.168.1.50:8088", "http://192.168.1.50:8088/report"},
        {"http://192.168.1.51:8088", nullptr},
        {"http://collector.example", nullptr},
        {"ftp://collector.example", nullptr},
        {"https://collector.example/logs?", nullptr},
        {"https://collector.example/logs?a=1", nullptr},
        {"https://collector.example/logs#top", nullptr},
        {"https://user:pw@collector.example", nullptr},
        {"https://@collector.example", nullptr},
        {"not a url", nullptr},
        {"", nullptr},
    };
    // Accepted: https with any path, trimmed of whitespace, where the path becomes /report unless
    // it already ends in report (with or without a slash); and plain http only to the host passed
    // in. Refused: other plain-http hosts, other schemes, any query or fragment even when empty,
    // any user info even when empty, and text that is not a URL.
    for (const auto &c : cases) {
        const auto url = normalizeReportEndpoint(QString::fromUtf8(c.text), host);
        if (c.url)
            EXPECT_EQ(url, QUrl(QString::fromLatin1(c.url))) << c.text;
        else
            EXPECT_FALSE(url) << c.text << " gave " << url->toString().toStdString();
    }
    const QUrl builtIn(QStringLiteral("https://reports.example/Qirel/api/report"));
    // The built-in endpoint always comes first. A second candidate is added only when the typed
    // endpoint normalises and differs from the built-in one.
    EXPECT_EQ(reportEndpointCandidates(builtIn, QStringLiteral("https://reports.example/Qirel/api/report"), host),
              QList<QUrl>{builtIn});
    EXPECT_EQ(reportEndpointCandidates(builtIn, QStringLiteral("http://elsewhere:1"), host), QList<QUrl>{builtIn});
    EXPECT_EQ(reportEndpointCandidates(builtIn, QStringLiteral("http://192.168.1.50:8088"), host),
              (QList<QUrl>{builtIn, QUrl(QStringLiteral("http://192.168.1.50:8088/report"))}));
}

TEST(ReportUploaderTest, ReplyBodiesGiveTheFolderOrAccepted)
{
    const struct {
        const char *body;
        const char *result;
    } cases[] = {
        {R"({"ok":true,"folder":"F1"})", "F1"},
        {R"({"ok":true,"folder":""})", ""},
        {R"({"ok":false,"folder":"F1"})", "accepted"},
        {R"({"ok":true})", "accepted"},
        {R"({"folder":"F1"})", "accepted"},
        {"", "accepted"},
        {"<html>", "accepted"},
    };
    // Only ok true with a folder string yields that folder, even an empty one. Any other reply
    // body counts as accepted.
    for (const auto &c : cases)
        EXPECT_EQ(ReportUploader::acceptedFolder(c.body), QString::fromLatin1(c.result)) << c.body;
}

// Uses the default fake HTTP client, so requests are recorded rather than sent.
struct ReportKeyTest : ::testing::Test, ReportFixture {};

TEST_F(ReportKeyTest, TheKeyGoesOnlyOverHttpsToTheBuiltInEndpointAndTheBuiltInCollectorHost)
{
    const struct {
        const char *typed;
        const char *second;
        bool secondHasKey;
    } cases[] = {
        {"https://collector.example/logs", "https://collector.example/report", false},
        {"https://192.168.1.50/logs", "https://192.168.1.50/report", true},
        // The build's plain-http host gets the report, but never the key in clear.
        {"http://192.168.1.50:8088", "http://192.168.1.50:8088/report", false},
    };
    for (const auto &c : cases) {
        fake.http.requests.clear();
        // Both endpoints answer 500, so the upload fails and both requests are recorded.
        fake.http.handler = [](const platform::HttpRequest &) { return FakeHttpClient::reply(500); };
        // config() captures the fixture, so the typed endpoint is read from this member.
        diagnosticsEndpoint = QString::fromLatin1(c.typed);
        ReportManager &m = build();
        EXPECT_FALSE(QCoro::waitFor(m.uploadPayload("{}"))) << c.typed;
        ASSERT_EQ(fake.http.requests.size(), 2u) << c.typed;
        const auto hasKey = [](const platform::HttpRequest &r) {
            for (const auto &[name, value] : r.headers) {
                if (name == ReportUploader::kKeyHeader)
                    return value == kKey;
            }
            return false;
        };
        // The built-in https endpoint always carries the key.
        EXPECT_TRUE(hasKey(fake.http.requests.at(0))) << c.typed;
        EXPECT_EQ(fake.http.requests.at(1).url, QUrl(QString::fromLatin1(c.second))) << c.typed;
        // The second endpoint gets the key only over https to the build's collector host. Another
        // https host, or the same host over plain http, gets none.
        EXPECT_EQ(hasKey(fake.http.requests.at(1)), c.secondHasKey) << c.typed;
        // The second endpoint never follows redirects and uses the 15 s timeout.
        EXPECT_FALSE(fake.http.requests.at(1).followRedirects);
        EXPECT_EQ(fake.http.requests.at(1).timeout, std::chrono::milliseconds(15000));
    }
    // The built-in endpoint's headers, in wire order.
    const QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "application/json"},
                                                       {"User-Agent", "LUMAE-iOS/1.0"},
                                                       {"X-LUMAE-Report-Key", kKey}};
    // The headers are compared as an ordered list, so their order is part of the check.
    EXPECT_EQ(manager->outbox()->uploader().request(QUrl(QString::fromLatin1(kEndpoint)), "{}").headers, headers);
}

TEST(ReportConfigTest, ThisBuildReachesNoHostOverPlainHttp)
{
    const ReportConfig config = ReportConfig::builtIn();
    // builtIn() names no plain-http host, so the plain-http cases below run only with a test
    // config.
    EXPECT_TRUE(config.plainHttpHost.isEmpty()) << config.plainHttpHost.toStdString();
    EXPECT_EQ(config.reportEndpoint.scheme(), QStringLiteral("https"));
    EXPECT_EQ(config.timeout, std::chrono::milliseconds(15000));
}

struct ReportServerTest : ::testing::Test {
    // Every server test runs in the same fixed time zone.
    ScopedTimeZone zone{"Asia/Ho_Chi_Minh"};
    FakePlatform fake;
    SteppingClock clock;
    platform::QtHttpClient http;
    ScriptedHttpServer builtIn;
    ScriptedHttpServer collector;
    QString plainHttpHost = QStringLiteral("127.0.0.1");
    // This relies on builtIn being declared, and so constructed, before this member.
    QUrl reportEndpoint = QUrl(builtIn.base() + QStringLiteral("/Qirel/api/report"));
    std::chrono::milliseconds timeout{15000};
    std::unique_ptr<ReportManager> manager;

    ReportManager &build()
    {
        ReportConfig config;
        config.reportEndpoint = reportEndpoint;
        config.reportKey = ReportFixture::kKey;
        config.plainHttpHost = plainHttpHost;
        // base() is copied now, so the lambda holds a string rather than a reference to the
        // fixture.
        const QString collectorBase = collector.base();
        config.diagnosticsEndpoint = [collectorBase] { return collectorBase; };
        config.timeout = timeout;
        platform::Platform p = fake.platform();
        p.http = &http;
        p.clock = &clock;
        manager = std::make_unique<ReportManager>(p, config);
        return *manager;
    }
    // An https address on this machine where nothing listens: the built-in endpoint that fails.
    static QUrl closedHttpsEndpoint()
    {
        // Port 0 makes the system pick a free port. probe is destroyed on return, so its listener
        // is closed by the time the URL is used.
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        return QUrl(QStringLiteral("https://127.0.0.1:%1/Qirel/api/report").arg(probe.serverPort()));
    }
};

TEST_F(ReportServerTest, TheBuiltInEndpointReceivesTheReportWithItsHeadersInOrder)
{
    builtIn.replies = {ScriptedHttpServer::response(200, R"({"ok":true,"folder":"F1"})")};
    ReportManager &m = build();
    core::Navigator navigator(clock.now());
    navigator.setScreen(core::Navigator::Screen::Home);
    navigator.setTab(2); // History
    m.followNavigator(&navigator);
    m.formState()->setFormKind(ReportKind::bug);
    m.addCapturedScreenshot(testJpeg(1), clock.now());
    m.openActionSheet();
    m.openReportForm();
    m.formState()->setFormText(QStringLiteral("  The chart is empty.  "));
    // Twenty characters fits the YYYY-MM-DDTHH:MM:SSZ form used for created_at.
    const QString sentAt = reportTimestamp(clock.now());
    ASSERT_EQ(sentAt.size(), 20);
    QCoro::waitFor(m.sendReport(core::AppLanguage::vi));

    EXPECT_EQ(m.lastSentFolder(), QStringLiteral("F1"));
    EXPECT_TRUE(collector.received.isEmpty());
    ASSERT_EQ(builtIn.received.size(), 1);
    const auto &r = builtIn.received.first();
    EXPECT_EQ(r.path, "/Qirel/api/report");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("User-Agent"), "LUMAE-iOS/1.0");
    EXPECT_EQ(r.headerIndex("X-LUMAE-Report-Key"), -1) << "the key never goes over plain http";
    EXPECT_LT(r.headerIndex("Content-Type"), r.headerIndex("User-Agent"));

    const QJsonObject body = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(body.value(QStringLiteral("app")).toString(), QStringLiteral("LUMÁE"));
    // Surrounding spaces are trimmed from the text.
    EXPECT_EQ(body.value(QStringLiteral("text")).toString(), QStringLiteral("The chart is empty."));
    EXPECT_EQ(body.value(QStringLiteral("screen")).toString(), QStringLiteral("History"));
    EXPECT_EQ(body.value(QStringLiteral("language")).toString(), QStringLiteral("vi"));
    EXPECT_EQ(body.value(QStringLiteral("version")).toString(), QStringLiteral("0.1.1"));
    EXPECT_EQ(body.value(QStringLiteral("created_at")).toString(), sentAt);
    EXPECT_EQ(body.value(QStringLiteral("screenshots")).toArray().at(0).toObject().value(QStringLiteral("filename")).toString(),
              QStringLiteral("shot-1.jpg"));
    // A successful send closes the form and clears the captured screenshots.
    EXPECT_FALSE(m.showReportForm());
    EXPECT_TRUE(m.capturedShots().isEmpty());
}

TEST_F(ReportServerTest, ARedirectOrServerErrorMovesOnToTheCollector)
{
    // The redirect is not followed and the 503 is a failure; either way the report moves on to the
    // collector.
    for (const QByteArray &first :
         {ScriptedHttpServer::response(302, "", "Location: " + collector.base().toLatin1() + "/elsewhere\r\n"),
          ScriptedHttpServer::response(503, "")}) {
        builtIn.received.clear();
        collector.received.clear();
        builtIn.replies = {first};
        collector.replies = {ScriptedHttpServer::response(200, "not json")};
        ReportManager &m = build();
        const UploadResult sent = QCoro::waitFor(m.uploadPayload(R"({"app":"LUMÁE"})"));
        ASSERT_TRUE(sent);
        // The collector's reply is not JSON, yet it still counts as accepted.
        EXPECT_EQ(*sent, QStringLiteral("accepted"));
        ASSERT_EQ(builtIn.received.size(), 1);
        ASSERT_EQ(collector.received.size(), 1);
        EXPECT_EQ(collector.received.first().path, "/report");
        EXPECT_EQ(collector.received.first().headerIndex("X-LUMAE-Report-Key"), -1);
    }
    // Nobody takes it: no folder comes back, and the error says none accepted it.
    builtIn.replies = {ScriptedHttpServer::response(500, "")};
    collector.replies = {ScriptedHttpServer::response(404, "")};
    // Reuses the manager from the last loop pass, whose servers now both refuse.
    const UploadResult refused = QCoro::waitFor(manager->uploadPayload("{}"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), UploadError::notAccepted);
}

TEST_F(ReportServerTest, OnlyABuildThatNamesAPlainHttpHostSendsOverPlainHttpAndNeverWithTheKey)
{
    // The https endpoint fails; the typed collector is plain http on this machine.
    reportEndpoint = closedHttpsEndpoint();
    const struct {
        const char *name;
        QString plainHttpHost;
        bool delivered;
    } cases[] = {
        {"this build: no plain-http host", QString(), false},
        {"a build that names the collector host", QStringLiteral("127.0.0.1"), true},
    };
    // The same send goes to the same servers in both cases; only the plain-http host decides
    // whether the collector is reached.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fake.files.files.clear();
        collector.received.clear();
        collector.connections = 0;
        collector.replies = {ScriptedHttpServer::response(200, R"({"ok":true,"folder":"F9"})")};
        plainHttpHost = c.plainHttpHost;
        ReportManager &m = build();
        m.formState()->setFormText(QStringLiteral("The chart is empty."));
        QCoro::waitFor(m.sendReport(core::AppLanguage::en));
        if (c.delivered) {
            ASSERT_EQ(collector.received.size(), 1);
            EXPECT_EQ(collector.received.first().path, "/report");
            EXPECT_EQ(collector.received.first().headerIndex("X-LUMAE-Report-Key"), -1);
            EXPECT_EQ(m.lastSentFolder(), QStringLiteral("F9"));
            EXPECT_EQ(m.queuedCount(), 0);
        } else {
            // With no plain-http host named, not even a connection is made.
            EXPECT_EQ(collector.connections, 0) << "nothing may go out in clear";
            EXPECT_EQ(m.queuedCount(), 1);
        }
    }
}

TEST_F(ReportServerTest, ATricklingOrOversizedReplyFailsTheUploadAndTheReportStaysQueued)
{
    // 600 bytes at one every 50 ms would take 30 s; one attempt may take 300 ms.
    timeout = std::chrono::milliseconds(300);
    const struct {
        const char *name;
        QByteArray reply;
        std::chrono::milliseconds drip;
    } cases[] = {
        {"a body trickling in", ScriptedHttpServer::response(200, QByteArray(600, ' ')), std::chrono::milliseconds(50)},
        {"a body over the limit", ScriptedHttpServer::response(200, QByteArray(5 * 1024 * 1024, ' ')),
         std::chrono::milliseconds(0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // For the 5 MiB reply the timeout is raised to 5 s, so only the size limit can end the
        // upload. The trickle case runs first, so it still gets 300 ms.
        if (c.drip.count() == 0)
            timeout = std::chrono::milliseconds(5000); // the size alone must end it
        for (ScriptedHttpServer *server : {&builtIn, &collector}) {
            server->replies = {c.reply};
            server->dripInterval = c.drip;
            server->received.clear();
            // repliesSent is reset together with received, so each case counts only its own.
            server->repliesSent = 0;
        }
        ReportManager &m = build();
        m.formState()->setFormText(QStringLiteral("Slow server"));
        QCoro::waitFor(m.sendReport(core::AppLanguage::en));
        if (c.drip.count() > 0) {
            EXPECT_EQ(builtIn.repliesSent, 0) << "the trickle kept the upload alive";
            EXPECT_EQ(collector.repliesSent, 0) << "the trickle kept the upload alive";
        }
        EXPECT_EQ(builtIn.received.size(), 1);
        EXPECT_EQ(collector.received.size(), 1);
        // No folder came back and the report is queued once, so nothing was delivered.
        EXPECT_FALSE(m.lastSentFolder());
        EXPECT_EQ(m.queuedCount(), 1);
        EXPECT_FALSE(m.isSending());
        // Empties the store so the next case starts with no queue file.
        fake.files.files.clear();
    }
}

TEST(ReportFilesTest, TheQueueAndTheDraftArePrivateFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The root lies below the temporary folder and does not exist yet, so every folder on the path
    // gets the files layer's own mode.
    platform::DesktopAppFiles files(dir.path() + QStringLiteral("/root"));
    FakePlatform fake;
    platform::Platform p = fake.platform();
    p.files = &files;
    // The default config is enough, because only the files are inspected.
    ReportManager manager(p, ReportConfig{});
    ASSERT_TRUE(manager.enqueueReport("{}"));
    manager.formState()->setFormText(QStringLiteral("draft"));
    manager.saveDraft(core::AppLanguage::en);
    ASSERT_TRUE(manager.hasDraft());

    // Owner-only access: read, write and search for folders, read and write for files.
    const QFile::Permissions folderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions fileMode = QFile::ReadOwner | QFile::WriteOwner;
    // Masked to the nine owner, group and other bits, leaving out Qt's separate user bits.
    const auto mode = [](const QString &path) {
        return QFileInfo(path).permissions()
             & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    };
    const QString folder = files.root() + QStringLiteral("/Vessora/reports-queue");
    EXPECT_EQ(mode(files.root() + QStringLiteral("/Vessora")), folderMode);
    EXPECT_EQ(mode(folder), folderMode);
    EXPECT_EQ(mode(folder + QStringLiteral("/pending.json")), fileMode);
    EXPECT_EQ(mode(folder + QStringLiteral("/draft.json")), fileMode);
}

} // namespace
