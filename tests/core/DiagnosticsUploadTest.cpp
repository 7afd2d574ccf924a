// The diagnostics upload over the real HTTP client against a small server on 127.0.0.1.
#include "core/Diagnostics.h"

#include "platform/QtHttpClient.h"
#include "support/FakePlatform.h"
#include "support/ScriptedHttpServer.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <memory>

using namespace vessora::core;
using namespace vessora::testing;

namespace {

// Each test gets a fresh fake platform, a real Qt HTTP client and a scripted local server, so
// requests really go over sockets and what the server received can be inspected afterwards.
struct DiagnosticsUploadTest : ::testing::Test {
    FakePlatform fake;
    vessora::platform::QtHttpClient http;
    ScriptedHttpServer server;

    std::unique_ptr<Diagnostics> diagnosticsFor(const QString &endpoint)
    {
        Platform platform = fake.platform();
        // Replaces the fake platform's HTTP client with the real one, so the upload, redirect and
        // error handling run through actual network code.
        platform.http = &http;
        // The local server stands in for this build's collector, reachable over plain http.
        auto diagnostics = std::make_unique<Diagnostics>(platform, server.base(), QStringLiteral("127.0.0.1"));
        diagnostics->setEndpoint(endpoint);
        return diagnostics;
    }
};

} // namespace

// A base URL with only "/" as its path gets "/logs" appended, and the JSON body lists the recorded
// codes in the order they were recorded, followed by userReportedIssue.
TEST_F(DiagnosticsUploadTest, PostsTheSummaryToLogsOnABareHost)
{
    // A zero port would mean the scripted server failed to listen, and every later expectation
    // would be meaningless.
    ASSERT_TRUE(server.port());
    auto diagnostics = diagnosticsFor(server.base() + QStringLiteral("/"));
    diagnostics->record(Diagnostics::Code::vaultSaveFailed);
    diagnostics->record(Diagnostics::Code::reminderFailed);
    // QCoro::waitFor runs the event loop until the send coroutine finishes, so the results below
    // are final.
    QCoro::waitFor(diagnostics->send());

    ASSERT_EQ(server.received.size(), 1);
    const auto &request = server.received.first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.path, QByteArray("/logs"));
    EXPECT_TRUE(request.headerLines.contains(QByteArray("Content-Type: application/json")));
    // The whole body is compared byte for byte, so it pins the key order as well as the platform,
    // version and os values.
    EXPECT_EQ(request.body, QByteArray(R"json({"app":"LUMÁE","platform":"ios","level":"error","version":"0.1.1 (1)",)json"
                                       R"json("os":"12","message":"User-initiated app diagnostics",)json"
                                       R"json("events":["vaultSaveFailed","reminderFailed","userReportedIssue"]})json"));
    EXPECT_EQ(diagnostics->resultKey(), QStringLiteral("diagnostics.result.sent"));
    // A sent upload clears the recorded events; the rejected and unavailable cases below keep
    // them.
    EXPECT_TRUE(diagnostics->events().isEmpty());
}

// A non-empty path is used as given, with nothing appended; sending with nothing recorded still
// makes a request.
TEST_F(DiagnosticsUploadTest, AGivenPathIsKept)
{
    auto diagnostics = diagnosticsFor(server.base() + QStringLiteral("/collect/v1"));
    QCoro::waitFor(diagnostics->send());
    ASSERT_EQ(server.received.size(), 1);
    EXPECT_EQ(server.received.first().path, QByteArray("/collect/v1"));
}

TEST_F(DiagnosticsUploadTest, ARedirectIsRejectedAndNotFollowed)
{
    ScriptedHttpServer target;
    // The only scripted reply is a 302 that points at a second live server, so following it would
    // be visible as a connection there.
    server.replies = {"HTTP/1.1 302 Found\r\nLocation: " + target.base().toUtf8()
                   + "/logs\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};
    auto diagnostics = diagnosticsFor(server.base());
    diagnostics->record(Diagnostics::Code::vaultOpenFailed);
    QCoro::waitFor(diagnostics->send());
    EXPECT_EQ(diagnostics->resultKey(), QStringLiteral("diagnostics.result.rejected"));
    EXPECT_EQ(server.received.size(), 1);
    // No connection to the target proves the redirect was not followed; the 302 itself counts as a
    // rejection.
    EXPECT_EQ(target.connections, 0);
    // The recorded event survives a rejection, so a later send can still carry it.
    EXPECT_EQ(diagnostics->events().size(), 1);
}

TEST_F(DiagnosticsUploadTest, AnErrorStatusIsRejected)
{
    // A 5xx status with a body is still a refusal by the server, not an unreachable one.
    server.replies = {"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 4\r\nConnection: close\r\n\r\nbusy"};
    auto diagnostics = diagnosticsFor(server.base());
    QCoro::waitFor(diagnostics->send());
    EXPECT_EQ(diagnostics->resultKey(), QStringLiteral("diagnostics.result.rejected"));
}

TEST_F(DiagnosticsUploadTest, ARefusedConnectionIsUnavailable)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        closedPort = probe.serverPort();
    }
    const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(closedPort);
    Platform platform = fake.platform();
    platform.http = &http;
    // Base and endpoint both point at the closed port, and the plain-http host matches, so the
    // scheme check passes and a connect is attempted.
    Diagnostics diagnostics(platform, closed, QStringLiteral("127.0.0.1"));
    diagnostics.setEndpoint(closed);
    diagnostics.record(Diagnostics::Code::reminderFailed);
    QCoro::waitFor(diagnostics.send());
    EXPECT_EQ(diagnostics.resultKey(), QStringLiteral("diagnostics.result.unavailable"));
    // After a failed connect the sending flag is cleared again.
    EXPECT_FALSE(diagnostics.sending());
    EXPECT_EQ(diagnostics.events().size(), 1);
}

TEST_F(DiagnosticsUploadTest, PlainHttpToAnotherHostIsRefusedBeforeAnyRequest)
{
    // The same server, named by another host than the collector's.
    auto diagnostics = diagnosticsFor(QStringLiteral("http://localhost:%1").arg(server.port()));
    QCoro::waitFor(diagnostics->send());
    EXPECT_EQ(diagnostics->resultKey(), QStringLiteral("diagnostics.result.invalid_scheme"));
    EXPECT_EQ(server.connections, 0);
}

TEST_F(DiagnosticsUploadTest, WithoutAPlainHttpHostNothingGoesOutInClear)
{
    Platform platform = fake.platform();
    platform.http = &http;
    // With an empty base and no plain-http host, the endpoint starts empty and no http URL is ever
    // allowed.
    Diagnostics diagnostics(platform, QString(), QString());
    EXPECT_EQ(diagnostics.endpoint(), QString());
    diagnostics.setEndpoint(server.base());
    diagnostics.record(Diagnostics::Code::vaultSaveFailed);
    QCoro::waitFor(diagnostics.send());
    EXPECT_EQ(diagnostics.resultKey(), QStringLiteral("diagnostics.result.invalid_scheme"));
    EXPECT_EQ(server.connections, 0);
}

TEST_F(DiagnosticsUploadTest, NoReplyReadsAsUnreachableAndOnlyAStatusAsRefused)
{
    const struct {
        const char *name;
        QByteArray reply; // empty: the connection closes without a reply
        const char *resultKey;
    } cases[] = {
        {"closed without a reply", QByteArray(), "diagnostics.result.unavailable"},
        {"a reply too large to read", ScriptedHttpServer::response(200, QByteArray(5 * 1024 * 1024, ' ')),
         "diagnostics.result.unavailable"},
        {"an error status", ScriptedHttpServer::response(503), "diagnostics.result.rejected"},
        {"a redirect", ScriptedHttpServer::response(307, {}, "Location: https://elsewhere.example/\r\n"),
         "diagnostics.result.rejected"},
    };
    // Each case gets a new Diagnostics and a fresh single reply, so an earlier case's result
    // cannot leak into the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty reply makes the server close without answering, which reads as unavailable,
        // like a body too large to read; only an actual status or a redirect reads as rejected.
        server.replies = {c.reply};
        auto diagnostics = diagnosticsFor(server.base());
        QCoro::waitFor(diagnostics->send());
        EXPECT_EQ(diagnostics->resultKey(), QString::fromLatin1(c.resultKey));
    }
    // What the screen says for each: the server could not be reached, or it refused.
    const QString unreachable = localized(QStringLiteral("diagnostics.result.unavailable"), AppLanguage::en);
    const QString refused = localized(QStringLiteral("diagnostics.result.rejected"), AppLanguage::en);
    EXPECT_TRUE(unreachable.contains(QStringLiteral("reach"))) << unreachable.toStdString();
    EXPECT_FALSE(unreachable.contains(QStringLiteral("refused"))) << unreachable.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("refused"))) << refused.toStdString();
}

namespace {

// Sends everything of this process through an HTTP proxy at that port, as an http_proxy setting
// would, until it goes.
struct ScopedHttpProxy {
    // These initialisers run before the constructor body, so they capture the proxy settings in
    // force before this object replaces them.
    QNetworkProxy before = QNetworkProxy::applicationProxy();
    bool systemBefore = QNetworkProxyFactory::usesSystemConfiguration();
    explicit ScopedHttpProxy(quint16 port)
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
    }
    // Restores both the previous application proxy and the system-configuration flag, so later
    // tests see the same proxy setup as before.
    ~ScopedHttpProxy()
    {
        QNetworkProxy::setApplicationProxy(before);
        QNetworkProxyFactory::setUseSystemConfiguration(systemBefore);
    }
};

} // namespace

// Offline behind a proxy, or on a network that wants a sign-in first, something on the way
// answers for the collector: its gateway statuses say the collector could not be reached. What
// the collector itself answers, passed on by the proxy, is still its refusal.
TEST_F(DiagnosticsUploadTest, AProxyThatCannotReachTheCollectorReadsAsUnreachable)
{
    // This closed port serves the case where the configured proxy address has nothing listening.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        closedPort = probe.serverPort();
    }
    const struct {
        const char *name;
        bool proxyThere;
        QByteArray proxyReply;
        const char *resultKey;
    } cases[] = {
        {"the proxy cannot reach it", true, ScriptedHttpServer::response(502, "offline"), "diagnostics.result.unavailable"},
        {"the proxy timed out", true, ScriptedHttpServer::response(504), "diagnostics.result.unavailable"},
        {"the proxy wants a sign-in", true, ScriptedHttpServer::response(407, {}, "Proxy-Authenticate: Basic realm=\"p\"\r\n"),
         "diagnostics.result.unavailable"},
        {"the network wants a sign-in", true, ScriptedHttpServer::response(511), "diagnostics.result.unavailable"},
        {"no proxy at that address", false, {}, "diagnostics.result.unavailable"},
        {"the collector refused, passed on", true, ScriptedHttpServer::response(403), "diagnostics.result.rejected"},
        {"the collector is busy, passed on", true, ScriptedHttpServer::response(503), "diagnostics.result.rejected"},
        {"the collector took it", true, ScriptedHttpServer::response(200), "diagnostics.result.sent"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpServer proxy;
        proxy.replies = {c.proxyReply};
        // When proxyThere is false, the proxy points at the closed port while the scripted proxy
        // server stays unused.
        ScopedHttpProxy through(c.proxyThere ? proxy.port() : closedPort);
        // Loopback addresses never go through a proxy, so the collector has a documentation
        // address; only the proxy on 127.0.0.1 is ever connected to.
        ASSERT_EQ(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("127.0.0.1"));
        Platform platform = fake.platform();
        platform.http = &http;
        Diagnostics diagnostics(platform, QStringLiteral("http://192.0.2.10:8088"), QStringLiteral("192.0.2.10"));
        diagnostics.record(Diagnostics::Code::reminderFailed);
        QCoro::waitFor(diagnostics.send());
        EXPECT_EQ(diagnostics.resultKey(), QString::fromLatin1(c.resultKey));
        // Exactly one request reaches a present proxy; an absent one receives nothing.
        EXPECT_EQ(proxy.received.size(), c.proxyThere ? 1 : 0);
        EXPECT_FALSE(diagnostics.sending());
    }
}

// A build without a collector address (the default) starts with an empty field: sending then
// names the address as the problem, sends nothing and says nothing of a refusal, online or not.
TEST_F(DiagnosticsUploadTest, TheDefaultBuildsEmptyAddressAsksForOne)
{
    Platform platform = fake.platform();
    platform.http = &http;
    // No base and no plain-http host, as in a default build, and no endpoint is set afterwards.
    Diagnostics diagnostics(platform, QString(), QString());
    QCoro::waitFor(diagnostics.send());
    EXPECT_EQ(diagnostics.resultKey(), QStringLiteral("diagnostics.result.invalid_scheme"));
    EXPECT_FALSE(diagnostics.sending());
    // In each language the result must have its own text, distinct from the refusal text; a shown
    // text equal to the key would mean the table has no entry.
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::vi}) {
        const QString shown = localized(diagnostics.resultKey(), language);
        EXPECT_NE(shown, localized(QStringLiteral("diagnostics.result.rejected"), language));
        EXPECT_NE(shown, diagnostics.resultKey()) << "no text in the table";
    }
}
