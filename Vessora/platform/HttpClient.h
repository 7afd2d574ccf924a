#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>

namespace vessora::platform {

// Enough for any manifest or upload reply this app expects, small enough to hold in memory.
inline constexpr qint64 kDefaultMaxReplyBytes = 4 * 1024 * 1024;

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The whole call, from sending to the last byte of the reply, ends within this time.
    std::chrono::milliseconds timeout{10000};
    // A reply body longer than this ends the call as a transport error.
    qint64 maxReplyBytes = kDefaultMaxReplyBytes;
    // When false a 3xx reply is returned as it is, never followed.
    bool followRedirects = true;
};

struct HttpResponse {
    // True when no usable HTTP reply arrived (refused, unreachable, timed out, TLS failure,
    // cancelled, or a reply body over the request's limit).
    bool transportError = false;
    bool timedOut = false;
    QString errorText;
    // The HTTP status of the reply (any status, 4xx/5xx included, is a reply).
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// One request at a time per call: ephemeral (no cookies, no cache, no stored credentials).
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual QCoro::Task<HttpResponse> send(HttpRequest request) = 0;
};

} // namespace vessora::platform
