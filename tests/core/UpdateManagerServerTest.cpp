// The update checker against a real HTTP server on 127.0.0.1, through the desktop HTTP client.
#include "core/UpdateManager.h"

#include "platform/QtHttpClient.h"
#include "platform/SettingsPreferences.h"
#include "support/FakePlatform.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace vessora::core;
using namespace vessora::testing;

namespace {

// The checker only fetches "https" manifests; the local server speaks plain HTTP. This client
// hands each request to the desktop client with the scheme swapped, nothing else changed.
class LocalHttpClient : public vessora::platform::HttpClient {
public:
    QCoro::Task<vessora::platform::HttpResponse> send(vessora::platform::HttpRequest request) override
    {
        request.url.setScheme(QStringLiteral("http"));
        co_return co_await real.send(std::move(request));
    }
    vessora::platform::QtHttpClient real;
};

QByteArray manifestWithBuild(const QByteArray &buildJson)
{
    return "{\"version\":\"0.3.0\",\"build\":" + buildJson
           + ",\"manifest_url\":\"https://dl.test/m.plist\",\"page_url\":\"https://dl.test/Qirel\"}";
}

class UpdateManagerServerTest : public ::testing::Test {
protected:
    UpdateManagerServerTest()
    {
        fake.clock.current = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1700000000123), Qt::UTC);
        server.route(QStringLiteral("/Qirel/version.json"), [this](const QHttpServerRequest &request) {
            queries.append(request.query().toString());
            return QHttpServerResponse(QByteArray("application/json"), body);
        });
        port = server.listen(QHostAddress::LocalHost);
        EXPECT_NE(port, 0);
    }

    std::unique_ptr<UpdateManager> make(quint16 atPort)
    {
        auto platform = fake.platform();
        platform.http = &http;
        return std::make_unique<UpdateManager>(
            platform, QUrl(QStringLiteral("https://127.0.0.1:%1/Qirel/version.json").arg(atPort)));
    }

    static OTAReleaseInfo cachedRelease(const QByteArray &build)
    {
        return *OTAReleaseInfo::fromJson(manifestWithBuild('"' + build + '"'));
    }

    FakePlatform fake;
    LocalHttpClient http;
    QHttpServer server;
    quint16 port = 0;
    QByteArray body;
    QStringList queries;
};

} // namespace

TEST_F(UpdateManagerServerTest, NewerBuildIsOfferedAndCached)
{
    body = manifestWithBuild("\"7\"");
    auto m = make(port);
    QCoro::waitFor(m->check(false));

    ASSERT_EQ(queries, QStringList{"t=1700000000123"});
    ASSERT_TRUE(m->availableUpdate());
    EXPECT_EQ(m->availableUpdate()->build, "7");
    EXPECT_EQ(m->checkState(), UpdateCheckState::available(*m->availableUpdate()));
    const auto cached = OTAReleaseInfo::fromJson(fake.preferences.value(UpdateManager::kLatestReleaseKey).toByteArray());
    EXPECT_EQ(cached, m->availableUpdate());
}

TEST_F(UpdateManagerServerTest, SameBuildOnAManualCheckIsUpToDate)
{
    body = manifestWithBuild("\" 1 \"");
    auto m = make(port);
    QCoro::waitFor(m->check(true));
    EXPECT_EQ(m->checkState(), UpdateCheckState::upToDate());
    EXPECT_FALSE(m->availableUpdate());
    EXPECT_EQ(queries.size(), 1);
}

TEST_F(UpdateManagerServerTest, TransportFailureOffersTheNewerCachedRelease)
{
    // A port nobody listens on any more.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    auto m = make(closedPort);
    m->saveLatestRelease(cachedRelease("5"));
    QCoro::waitFor(m->check(true));
    EXPECT_EQ(m->checkState(), UpdateCheckState::available(cachedRelease("5")));
    EXPECT_EQ(m->availableUpdate(), cachedRelease("5"));
}

TEST_F(UpdateManagerServerTest, NumericBuildCountsAsAFailedFetch)
{
    body = manifestWithBuild("9");
    auto m = make(port);
    QCoro::waitFor(m->check(true));
    EXPECT_EQ(queries.size(), 1);
    EXPECT_EQ(m->checkState(), UpdateCheckState::offline());
    EXPECT_FALSE(m->availableUpdate());
    EXPECT_FALSE(fake.preferences.contains(UpdateManager::kLatestReleaseKey));

    // With a newer record cached, the same answer offers the cached one instead.
    m->saveLatestRelease(cachedRelease("3"));
    QCoro::waitFor(m->check(true));
    EXPECT_EQ(m->checkState(), UpdateCheckState::available(cachedRelease("3")));
}

namespace {

QByteArray manifestWith(const QByteArray &notes, const QByteArray &pageURL = "https://dl.test/Qirel")
{
    return "{\"version\":\"0.3.0\",\"build\":\"7\",\"notes\":\"" + notes
           + "\",\"manifest_url\":\"https://dl.test/m.plist\",\"page_url\":\"" + pageURL + "\"}";
}

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

} // namespace

// A feed once stored 50 MB of notes in the preferences, and every later start took seconds to
// read them. What is kept of a feed now has a size limit, and a cache left large is shrunk.
TEST_F(UpdateManagerServerTest, AHugeFeedLeavesThePreferencesSmall)
{
    constexpr qint64 kSmallFile = 64 * 1024;
    QTemporaryDir temp;
    const QString ini = temp.filePath(QStringLiteral("prefs.ini"));
    vessora::platform::SettingsPreferences prefs(ini);
    auto platform = fake.platform();
    platform.http = &http;
    platform.preferences = &prefs;
    const QUrl address(QStringLiteral("https://127.0.0.1:%1/Qirel/version.json").arg(port));

    struct Case {
        const char *name;
        QByteArray body;
        bool offered; // false: refused, by the client's reply limit or the record's own
    };
    const Case cases[] = {
        {"a megabyte of notes", manifestWith(QByteArray(1 << 20, 'n')), true},
        {"twenty megabytes of notes", manifestWith(QByteArray(20 << 20, 'n')), false},
        {"a release page address of 10 kB",
         manifestWith("short", "https://dl.test/" + QByteArray(10 * 1024, 'p')), false},
    };
    for (const Case &c : cases) {
        prefs.remove(QString::fromLatin1(UpdateManager::kLatestReleaseKey));
        body = c.body;
        UpdateManager m(platform, address);
        QCoro::waitFor(m.check(true));
        prefs.sync();
        EXPECT_LT(fileSize(ini), kSmallFile) << c.name;
        if (c.offered) {
            ASSERT_TRUE(m.availableUpdate()) << c.name;
            const QString notes = m.availableUpdate()->notesText();
            EXPECT_EQ(notes.size(), OTAReleaseInfo::kMaxNotesLength) << c.name;
            EXPECT_TRUE(notes.endsWith(QChar(0x2026))) << c.name;
            EXPECT_EQ(m.loadLatestRelease(), m.availableUpdate()) << c.name;
        } else if (!m.availableUpdate()) {
            EXPECT_EQ(m.checkState(), UpdateCheckState::offline()) << c.name;
            EXPECT_FALSE(m.loadLatestRelease()) << c.name;
        } else {
            // The client took the whole reply: the record it gave is within the limits.
            EXPECT_EQ(m.availableUpdate()->notesText().size(), OTAReleaseInfo::kMaxNotesLength) << c.name;
        }
    }

    // A cache an older build wrote whole is shrunk at the next start, its record kept.
    prefs.setValue(QString::fromLatin1(UpdateManager::kLatestReleaseKey), manifestWith(QByteArray(5 << 20, 'n')));
    prefs.sync();
    ASSERT_GT(fileSize(ini), 5 << 20);
    {
        UpdateManager m(platform, address);
        EXPECT_LT(fileSize(ini), kSmallFile);
        const auto cached = m.loadLatestRelease();
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->build, QStringLiteral("7"));
        EXPECT_EQ(cached->notesText().size(), OTAReleaseInfo::kMaxNotesLength);
    }
}

// The limits cut notes without splitting a character, and refuse names and addresses that are
// too long rather than keep them cut short.
TEST(OTAReleaseLimits, NotesAreCutAndOverlongFieldsRefused)
{
    const QString emoji = QStringLiteral("\U0001F338");
    QString notes = QString(OTAReleaseInfo::kMaxNotesLength - 2, u'a') + emoji + emoji;
    auto json = [](const QString &version, const QString &notesText, const QString &page) {
        return QJsonDocument(QJsonObject{{QStringLiteral("version"), version},
                                         {QStringLiteral("build"), QStringLiteral("7")},
                                         {QStringLiteral("notes"), notesText},
                                         {QStringLiteral("manifest_url"), QStringLiteral("https://dl.test/m.plist")},
                                         {QStringLiteral("page_url"), page}})
            .toJson(QJsonDocument::Compact);
    };
    const QString page = QStringLiteral("https://dl.test/Qirel");
    const auto cut = OTAReleaseInfo::fromJson(json(QStringLiteral("1.0"), notes, page));
    ASSERT_TRUE(cut);
    // The cut falls between the two halves of the first emoji: it goes whole.
    EXPECT_EQ(cut->notesText(), QString(OTAReleaseInfo::kMaxNotesLength - 2, u'a') + QChar(0x2026));

    const QString exact(OTAReleaseInfo::kMaxNotesLength, u'b');
    EXPECT_EQ(OTAReleaseInfo::fromJson(json(QStringLiteral("1.0"), exact, page))->notesText(), exact);

    EXPECT_TRUE(OTAReleaseInfo::fromJson(json(QString(64, u'9'), exact, page)));
    EXPECT_FALSE(OTAReleaseInfo::fromJson(json(QString(65, u'9'), exact, page)));
    const QString longest = page + QLatin1Char('/') + QString(OTAReleaseInfo::kMaxURLLength - page.size() - 1, u'p');
    EXPECT_TRUE(OTAReleaseInfo::fromJson(json(QStringLiteral("1.0"), exact, longest)));
    EXPECT_FALSE(OTAReleaseInfo::fromJson(json(QStringLiteral("1.0"), exact, longest + u'p')));
}
