/*
 * Drives the platform HTTP client against servers on the loopback address and checks how it
 * handles redirects, error statuses, silent or trickling servers, cookies, caching, oversized
 * bodies and its own destruction mid-call. LocalServer parses each request head, records it and
 * answers from a per-test handler. ScriptedHttpServer serves the replies a test lists, at a
 * dripInterval when one is set. Each call goes through run, which blocks on the client's coroutine
 * with QCoro::waitFor. Both servers' sockets are served by that same thread. get builds a GET with
 * a 3000 ms timeout, which tests then lower or leave.
 */
#include "platform/QtHttpClient.h"

#include "support/ScriptedHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

using vessora::platform::HttpRequest;
using vessora::platform::HttpResponse;
using vessora::platform::QtHttpClient;
using vessora::testing::ScriptedHttpServer;

namespace {

// A small HTTP/1.1 server on 127.0.0.1 that records every request head and answers from a
// handler; an empty answer keeps the connection open and silent. With `answerAfter` set, the
// connection stays silent that long before the answer goes out.
class LocalServer {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        // Everything before the blank line, request line included, with the CRLFs inside it but
        // not the final "\r\n\r\n".
        QByteArray head;
        QByteArray body;
        bool hasHeader(const QByteArray &name) const
        {
            // Splitting on '\n' leaves a '\r' on each line; trimmed removes it, and the "name:"
            // prefix keeps "Cookie" from matching a longer header name.
            for (const QByteArray &line : head.split('\n')) {
                if (line.trimmed().toLower().startsWith(name.toLower() + ':'))
                    return true;
            }
            return false;
        }
    };

    std::function<QByteArray(const Request &)> handler;
    // Zero answers at once; anything above holds each answer back on a timer.
    std::chrono::milliseconds answerAfter{0};
    QList<Request> requests;
    // Counts answers actually written, apart from requests, so a test can tell a parsed request
    // that never got its reply.
    int answered = 0;

    LocalServer()
    {
        // listen with no port takes any free one; url reads it back through serverPort.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several pending sockets, so all are drained.
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
    }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }

    QList<QByteArray> paths() const
    {
        QList<QByteArray> result;
        for (const Request &r : requests)
            result.append(r.path);
        return result;
    }

    static QByteArray response(int status, const QByteArray &reason, const QByteArray &body = {},
                               const QList<QByteArray> &headers = {})
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
        for (const QByteArray &h : headers)
            out += h + "\r\n";
        // Every answer carries Content-Length and Connection: close, and send closes the socket
        // after writing.
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        return out;
    }

private:
    void serve(QTcpSocket *socket)
    {
        // Shared so the buffer lives as long as the readyRead lambda; it joins bytes that arrive
        // over several reads.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            // No full head yet: wait for more bytes.
            if (end < 0)
                return;
            Request request;
            request.head = buffer->left(end);
            qsizetype length = 0;
            for (const QByteArray &line : request.head.split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            // With the blank line at 100 and a length of 20, the request is complete only at 124
            // bytes.
            if (buffer->size() < end + 4 + length)
                return;
            request.body = buffer->mid(end + 4, length);
            // "POST /logs HTTP/1.1" splits into method and path; value() gives an empty array if a
            // part is missing.
            const QList<QByteArray> first = request.head.left(request.head.indexOf('\r')).split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            // Any bytes past this body are dropped with the rest, so the next request on the
            // connection starts clean.
            buffer->clear();
            requests.append(request);
            // Without a handler every request gets 200 OK with an empty body.
            const QByteArray answer = handler ? handler(request) : response(200, "OK");
            // The request is recorded but never answered, and the socket stays open: the silent
            // server.
            if (answer.isEmpty())
                return;
            const auto send = [this, socket, answer] {
                ++answered;
                socket->write(answer);
                socket->disconnectFromHost();
            };
            // The socket is the timer's context, so a socket deleted first cancels the delayed
            // send.
            if (answerAfter.count() > 0)
                QTimer::singleShot(answerAfter, socket, send);
            else
                send();
        });
    }

    QTcpServer server;
};

HttpResponse run(QtHttpClient &client, HttpRequest request)
{
    return QCoro::waitFor(client.send(std::move(request)));
}

HttpRequest get(const QUrl &url)
{
    HttpRequest request;
    request.url = url;
    request.timeout = std::chrono::milliseconds(3000);
    return request;
}

} // namespace

// followRedirects off must hand back the 302 itself; on by default, the same URL ends at the
// target's 200.
TEST(QtHttpClientTest, RefusedRedirectIsTheReply)
{
    LocalServer server;
    server.handler = [](const LocalServer::Request &r) {
        if (r.path == "/moved")
            return LocalServer::response(302, "Found", {}, {"Location: /target"});
        return LocalServer::response(200, "OK", "target body");
    };
    QtHttpClient client;

    HttpRequest refused = get(server.url(QStringLiteral("/moved")));
    refused.followRedirects = false;
    const HttpResponse reply = run(client, refused);
    EXPECT_FALSE(reply.transportError) << reply.errorText.toStdString();
    EXPECT_EQ(reply.status, 302);
    // Only one request reached the server, so the Location was not followed.
    EXPECT_EQ(server.paths(), QList<QByteArray>{"/moved"}) << "the redirect target must not be contacted";

    // Allowed, the same address ends at the target.
    const HttpResponse followed = run(client, get(server.url(QStringLiteral("/moved"))));
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, QByteArray("target body"));
}

// 4xx and 5xx are replies, not transport errors: status and body come through as sent.
TEST(QtHttpClientTest, ErrorStatusesAreRepliesWithBodies)
{
    LocalServer server;
    server.handler = [](const LocalServer::Request &r) {
        if (r.path == "/missing")
            return LocalServer::response(404, "Not Found", "no such page");
        if (r.path == "/denied")
            return LocalServer::response(401, "Unauthorized", "who are you", {"WWW-Authenticate: Basic realm=\"x\""});
        return LocalServer::response(500, "Internal Server Error", "boom", {"X-Trace: 7"});
    };
    QtHttpClient client;

    const struct {
        const char *path;
        int status;
        QByteArray body;
    } cases[] = {{"/fail", 500, "boom"}, {"/missing", 404, "no such page"}, {"/denied", 401, "who are you"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse reply = run(client, get(server.url(QString::fromLatin1(c.path))));
        EXPECT_FALSE(reply.transportError) << reply.errorText.toStdString();
        EXPECT_FALSE(reply.timedOut);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body, c.body);
    }
    // Headers come back as name/value pairs; this is a fresh request, the handler's fourth call.
    const HttpResponse fail = run(client, get(server.url(QStringLiteral("/fail"))));
    EXPECT_TRUE(fail.headers.contains(qMakePair(QByteArray("X-Trace"), QByteArray("7"))));
}

TEST(QtHttpClientTest, SilentServerTimesOut)
{
    // Silent a hundred times the call's timeout, and answering only then: a call that waited
    // for the server would end with its answer.
    LocalServer server;
    // Thirty seconds against the request's 300 ms timeout.
    server.answerAfter = std::chrono::seconds(30);
    QtHttpClient client;

    HttpRequest request = get(server.url(QStringLiteral("/slow")));
    request.timeout = std::chrono::milliseconds(300);
    QElapsedTimer clock;
    clock.start();
    const HttpResponse reply = run(client, request);
    EXPECT_TRUE(reply.transportError);
    EXPECT_TRUE(reply.timedOut);
    EXPECT_EQ(reply.status, 0);
    // The call's deadline is a coarse timer, which may end up to 5 % early (at 285 ms, the start
    // counted in whole milliseconds): the bound leaves room for that, not for a call ended at once.
    EXPECT_GE(clock.elapsed(), 250);
    // Zero answers written means the client ended the call before the server's delayed reply.
    EXPECT_EQ(server.answered, 0) << "the call waited for the server's answer";
    EXPECT_EQ(server.requests.size(), 1);
}

// A client that goes while a call waits on a silent server ends that call as a transport error,
// and a caller that tries again from there is refused without a request.
TEST(QtHttpClientTest, AClientThatGoesEndsItsCallsInsteadOfLeavingThemWaiting)
{
    LocalServer server;
    // An empty answer from the handler leaves every request unanswered.
    server.handler = [](const LocalServer::Request &) { return QByteArray(); };
    auto client = std::make_unique<QtHttpClient>();
    std::optional<HttpResponse> first;
    std::optional<HttpResponse> retry;
    // The coroutine writes through references, so first and retry show how far it got.
    auto call = [](QtHttpClient *http, HttpRequest request, std::optional<HttpResponse> &first,
                   std::optional<HttpResponse> &retry) -> QCoro::Task<> {
        first = co_await http->send(request);
        retry = co_await http->send(request);
    };
    QCoro::Task<> running = call(client.get(), get(server.url(QStringLiteral("/silent"))), first, retry);
    QElapsedTimer clock;
    clock.start();
    // Pumps events in 20 ms slices for up to 30 s until the server has parsed the request.
    while (server.requests.isEmpty() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(server.requests.size(), 1);
    ASSERT_FALSE(first);

    // The assertions right after need both awaits to finish inside reset, with no event loop run
    // between.
    client.reset();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->transportError);
    EXPECT_FALSE(first->timedOut);
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->transportError);
    // Still one request: the retry never reached the server.
    EXPECT_EQ(server.requests.size(), 1);
}

TEST(QtHttpClientTest, RefusedConnectionIsATransportError)
{
    QUrl url;
    {
        // The server's scope ends here and its port closes, while url keeps the port number.
        LocalServer closed; // take a free port, then close it
        url = closed.url(QStringLiteral("/"));
    }
    QtHttpClient client;
    const HttpResponse reply = run(client, get(url));
    EXPECT_TRUE(reply.transportError);
    EXPECT_FALSE(reply.timedOut);
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.errorText.isEmpty());
}

TEST(QtHttpClientTest, NoCookieIsEverSentBack)
{
    LocalServer server;
    server.handler = [](const LocalServer::Request &r) {
        if (r.path == "/login")
            return LocalServer::response(302, "Found", {},
                                         {"Set-Cookie: session=abc123; Path=/", "Location: /after"});
        return LocalServer::response(200, "OK", "ok", {"Set-Cookie: other=xyz; Path=/; Max-Age=3600"});
    };
    QtHttpClient client;

    // /login answers 302 with a Set-Cookie, so this call also fetches /after.
    EXPECT_EQ(run(client, get(server.url(QStringLiteral("/login")))).status, 200); // follows to /after
    EXPECT_EQ(run(client, get(server.url(QStringLiteral("/again")))).status, 200);
    HttpRequest post = get(server.url(QStringLiteral("/post")));
    post.method = "POST";
    post.body = "{}";
    EXPECT_EQ(run(client, post).status, 200);

    // Four requests, and the loop below finds a Cookie header in none of them.
    ASSERT_EQ(server.paths(), (QList<QByteArray>{"/login", "/after", "/again", "/post"}));
    for (const auto &r : server.requests)
        EXPECT_FALSE(r.hasHeader("Cookie")) << r.head.toStdString();
}

TEST(QtHttpClientTest, NothingIsServedFromACache)
{
    LocalServer server;
    int served = 0;
    // Each request bumps served, so a body of "2" proves the second call reached the server.
    server.handler = [&served](const LocalServer::Request &) {
        ++served;
        return LocalServer::response(200, "OK", QByteArray::number(served),
                                     {"Cache-Control: public, max-age=3600", "ETag: \"v1\""});
    };
    QtHttpClient client;
    EXPECT_EQ(run(client, get(server.url(QStringLiteral("/version.json")))).body, QByteArray("1"));
    EXPECT_EQ(run(client, get(server.url(QStringLiteral("/version.json")))).body, QByteArray("2"));
    ASSERT_EQ(server.requests.size(), 2);
    // No revalidation either, despite the ETag of the first reply.
    EXPECT_FALSE(server.requests[1].hasHeader("If-None-Match"));
}

TEST(QtHttpClientTest, SendsMethodHeadersAndBody)
{
    LocalServer server;
    QtHttpClient client;
    HttpRequest request = get(server.url(QStringLiteral("/logs")));
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}, {"X-Report-Key", "k1"}};
    request.body = R"({"level":"error"})";
    EXPECT_EQ(run(client, request).status, 200);
    ASSERT_EQ(server.requests.size(), 1);
    const auto &seen = server.requests.front();
    EXPECT_EQ(seen.method, QByteArray("POST"));
    EXPECT_EQ(seen.body, request.body);
    // The head must hold each header exactly as "Name: value".
    EXPECT_TRUE(seen.head.contains("Content-Type: application/json"));
    EXPECT_TRUE(seen.head.contains("X-Report-Key: k1"));
}

TEST(QtHttpClientTest, TheTimeoutBoundsTheWholeCallWhileBytesTrickleIn)
{
    // A server that never pauses long enough for an idle timer to fire: a 600-byte body at one
    // byte every 50 ms takes 30 s, while the call may take 400 ms.
    ScriptedHttpServer server;
    // 600 bytes at 50 ms each is 30 s of steady trickle.
    server.replies = {ScriptedHttpServer::response(200, QByteArray(600, 'x'))};
    server.dripInterval = std::chrono::milliseconds(50);
    QtHttpClient client;

    HttpRequest request = get(QUrl(server.base() + QStringLiteral("/drip")));
    request.method = "POST";
    request.body = "{}";
    request.timeout = std::chrono::milliseconds(400);
    QElapsedTimer clock;
    clock.start();
    const HttpResponse reply = run(client, request);
    EXPECT_TRUE(reply.transportError);
    EXPECT_TRUE(reply.timedOut);
    EXPECT_EQ(reply.status, 0);
    // A coarse timer's 5 % early and whole milliseconds: 380 ms at the least.
    EXPECT_GE(clock.elapsed(), 350);
    // repliesSent of 0 means the client gave up before the slow reply completed.
    EXPECT_EQ(server.repliesSent, 0) << "the trickle kept the call alive";
}

TEST(QtHttpClientTest, AReplyBodyOverTheLimitFailsTheCall)
{
    // 64 KiB; big is 16 times that, 1 MiB.
    constexpr qint64 limit = 64 * 1024;
    const QByteArray big(limit * 16, 'x');
    const QByteArray fits(limit, 'y');
    // The body's length told in advance, and the same body ended only by the connection's close.
    const QByteArray announced = ScriptedHttpServer::response(200, big);
    // No Content-Length, so the body's end is known only when the connection closes.
    QByteArray unannounced = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + big;
    const struct {
        const char *name;
        QByteArray reply;
        bool fails;
    } cases[] = {
        {"length announced", announced, true},
        {"length not announced", unannounced, true},
        {"an error status with a big body", ScriptedHttpServer::response(500, big), true},
        {"a body of exactly the limit", ScriptedHttpServer::response(200, fits), false},
    };
    // One client for all cases; each case gets a fresh server.
    QtHttpClient client;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpServer server;
        server.replies = {c.reply};
        HttpRequest request = get(QUrl(server.base() + QStringLiteral("/big")));
        request.maxReplyBytes = limit;
        const HttpResponse reply = run(client, request);
        if (c.fails) {
            EXPECT_TRUE(reply.transportError);
            EXPECT_FALSE(reply.timedOut);
            EXPECT_EQ(reply.status, 0);
            EXPECT_TRUE(reply.body.isEmpty());
            // The failure is told by this exact text, with no status and an empty body.
            EXPECT_EQ(reply.errorText, QStringLiteral("reply too large"));
        } else {
            EXPECT_FALSE(reply.transportError) << reply.errorText.toStdString();
            EXPECT_EQ(reply.body, fits);
        }
    }
}
