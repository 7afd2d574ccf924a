// The diagnostics upload over the real HTTP client against a small server on 127.0.0.1.
#include "core/Diagnostics.h"

#include "platform/QtHttpClient.h"
#include "support/FakePlatform.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <memory>

using namespace vessora::core;
using namespace vessora::testing;

namespace {

// Answers every request with one canned reply and keeps what it received.
class TinyHttpServer : public QObject {
public:
    struct Received {
        QByteArray method;
        QByteArray path;
        QList<QByteArray> headerLines;
        QByteArray body;
    };

    TinyHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    serve(socket, *buffer);
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    }

    quint16 port() const { return m_server.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    QList<Received> received;
    int connections = 0;

private:
    void serve(QTcpSocket *socket, const QByteArray &buffer)
    {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        qsizetype length = 0;
        QList<QByteArray> headers;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            headers.append(line);
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (buffer.size() < headerEnd + 4 + length)
            return;
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        received.append({requestLine.value(0), requestLine.value(1), headers, buffer.mid(headerEnd + 4, length)});
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
};

struct DiagnosticsUploadTest : ::testing::Test {
    FakePlatform fake;
    vessora::platform::QtHttpClient http;
    TinyHttpServer server;

    std::unique_ptr<Diagnostics> diagnosticsFor(const QString &endpoint)
    {
        Platform platform = fake.platform();
        platform.http = &http;
        // The local server stands in for this build's collector, reachable over plain http.
        auto diagnostics = std::make_unique<Diagnostics>(platform, server.base());
        diagnostics->setEndpoint(endpoint);
        return diagnostics;
    }
};

} // namespace

TEST_F(DiagnosticsUploadTest, PostsTheSummaryToLogsOnABareHost)
{
    ASSERT_TRUE(server.port());
    auto diagnostics = diagnosticsFor(server.base() + QStringLiteral("/"));
    diagnostics->record(Diagnostics::Code::vaultSaveFailed);
    diagnostics->record(Diagnostics::Code::reminderFailed);
    QCoro::waitFor(diagnostics->send());

    ASSERT_EQ(server.received.size(), 1);
    const auto &request = server.received.first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.path, QByteArray("/logs"));
    EXPECT_TRUE(request.headerLines.contains(QByteArray("Content-Type: application/json")));
    EXPECT_EQ(request.body, QByteArray(R"json({"app":"LUMÁE","platform":"ios","level":"error","version":"0.1.1 (1)",)json"
                                       R"json("os":"12","message":"User-initiated app diagnostics",)json"
                                       R"json("events":["vaultSaveFailed","reminderFailed","userReportedIssue"]})json"));
    EXPECT_EQ(diagnostics->resultKey(), QStringLiteral("diagnostics.result.sent"));
    EXPECT_TRUE(diagnostics->events().isEmpty());
}

TEST_F(DiagnosticsUploadTest, AGivenPathIsKept)
{
    auto diagnostics = diagnosticsFor(server.base() + QStringLiteral("/collect/v1"));
    QCoro::waitFor(diagnostics->send());
    ASSERT_EQ(server.received.size(), 1);
    EXPECT_EQ(server.received.first().path, QByteArray("/collect/v1"));
}

TEST_F(DiagnosticsUploadTest, ARedirectIsRejectedAndNotFollowed)
{
    TinyHttpServer target;
    server.reply = "HTTP/1.1 302 Found\r\nLocation: " + target.base().toUtf8()
                   + "/logs\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    auto diagnostics = diagnosticsFor(server.base());
    diagnostics->record(Diagnostics::Code::vaultOpenFailed);
    QCoro::waitFor(diagnostics->send());
    EXPECT_EQ(diagnostics->resultKey(), QStringLiteral("diagnostics.result.rejected"));
    EXPECT_EQ(server.received.size(), 1);
    EXPECT_EQ(target.connections, 0);
    EXPECT_EQ(diagnostics->events().size(), 1);
}

TEST_F(DiagnosticsUploadTest, AnErrorStatusIsRejected)
{
    server.reply = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 4\r\nConnection: close\r\n\r\nbusy";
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
    Diagnostics diagnostics(platform, closed);
    diagnostics.setEndpoint(closed);
    diagnostics.record(Diagnostics::Code::reminderFailed);
    QCoro::waitFor(diagnostics.send());
    EXPECT_EQ(diagnostics.resultKey(), QStringLiteral("diagnostics.result.unavailable"));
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
