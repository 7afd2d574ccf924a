// The update checker against a real HTTP server on 127.0.0.1, through the desktop HTTP client.
#include "core/UpdateManager.h"

#include "platform/QtHttpClient.h"
#include "support/FakePlatform.h"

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
