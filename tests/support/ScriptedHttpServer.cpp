/*
 * Accepts connections on a loopback port the system picks and gathers each socket's bytes in a
 * buffer of its own. Once a request's head and its Content-Length of body are in, serve records it
 * and answers with the reply its count selects, either whole and then closing, or with the body
 * sent byte by byte on a timer.
 */
#include "support/ScriptedHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace vessora::testing {

QByteArray ScriptedHttpServer::Received::header(const QByteArray &name) const
{
    const qsizetype i = headerIndex(name);
    // Example: the line "Content-Length: 42" with name "content-length" skips those 14 characters
    // and the colon, leaving "42" once trimmed.
    return i < 0 ? QByteArray() : headerLines.at(i).mid(name.size() + 1).trimmed();
}

qsizetype ScriptedHttpServer::Received::headerIndex(const QByteArray &name) const
{
    for (qsizetype i = 0; i < headerLines.size(); ++i) {
        // The colon in the prefix keeps a name such as "content" from matching "content-type".
        if (headerLines.at(i).toLower().startsWith(name.toLower() + ':'))
            return i;
    }
    return -1;
}

ScriptedHttpServer::ScriptedHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++connections;
            // Shared with the read handler so the bytes gathered so far survive from one readyRead
            // to the next.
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

QByteArray ScriptedHttpServer::response(int status, const QByteArray &body, const QByteArray &extraHeaders)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: "
         + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + body;
}

void ScriptedHttpServer::serve(QTcpSocket *socket, const QByteArray &buffer)
{
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    qsizetype length = 0;
    QList<QByteArray> headers;
    // Starts at 1 to skip the request line; trimming drops the '\r' that splitting on '\n' leaves
    // behind.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        headers.append(line);
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // Example: a head ending at index 100 with Content-Length 20 waits until 124 bytes (head,
    // blank line, body) are in.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    received.append({requestLine.value(0), requestLine.value(1), headers, buffer.mid(headerEnd + 4, length)});
    // The nth request gets reply n, or the last reply once n passes their count: with three
    // replies the fifth request gets the third.
    const QByteArray reply = replies.at(std::min(received.size(), replies.size()) - 1);
    if (dripInterval.count() <= 0) {
        socket->write(reply);
        ++repliesSent;
        socket->disconnectFromHost();
        return;
    }
    const qsizetype bodyStart = reply.indexOf("\r\n\r\n") + 4;
    socket->write(reply.left(bodyStart));
    // Parented to the socket, the timer goes when the socket does; the count is shared so each
    // tick resumes where the last stopped, and the tick after the last byte closes the connection.
    auto *drip = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(bodyStart);
    connect(drip, &QTimer::timeout, socket, [this, socket, drip, sent, reply] {
        if (*sent >= reply.size()) {
            drip->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(reply.mid((*sent)++, 1));
        if (*sent == reply.size())
            ++repliesSent;
    });
    drip->start(dripInterval);
}

} // namespace vessora::testing
