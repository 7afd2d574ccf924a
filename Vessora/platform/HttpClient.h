#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>

namespace vessora::platform {

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds timeout{10000};
    // When false a 3xx reply is returned as it is, never followed.
    bool followRedirects = true;
};

struct HttpResponse {
    // True when no HTTP reply arrived (refused, unreachable, timed out, TLS failure, cancelled).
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
