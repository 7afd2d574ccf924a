#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for upload tests: it answers each request with the next
// canned reply (the last one repeats), closes the connection, and keeps what it received.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <chrono>

class QTcpSocket;

namespace vessora::testing {

class ScriptedHttpServer : public QObject {
public:
    struct Received {
        QByteArray method;
        QByteArray path;
        QList<QByteArray> headerLines;
        QByteArray body;
        // The value of the first header of that name (any case); empty when there is none.
        QByteArray header(const QByteArray &name) const;
        // Where that header stands among the headers; -1 when there is none.
        qsizetype headerIndex(const QByteArray &name) const;
    };

    ScriptedHttpServer();

    quint16 port() const { return m_server.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    // A whole response: the status line, a JSON content type, the length, `extraHeaders` (each
    // ending in CRLF) and the body.
    static QByteArray response(int status, const QByteArray &body = {}, const QByteArray &extraHeaders = {});

    QList<QByteArray> replies{response(200)};
    // When set, each reply's head goes out at once and its body trickles after it, one byte at a
    // time this far apart (a slow server).
    std::chrono::milliseconds dripInterval{0};
    QList<Received> received;
    int connections = 0;
    // Replies sent to their last byte (a trickle's when its last byte went out).
    int repliesSent = 0;

private:
    void serve(QTcpSocket *socket, const QByteArray &buffer);

    QTcpServer m_server;
};

} // namespace vessora::testing
