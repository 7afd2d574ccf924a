#pragma once

#include "platform/HttpClient.h"

#include <QObject>

#include <memory>

class QNetworkAccessManager;

namespace vessora::platform {

// HTTP over one long-lived QNetworkAccessManager. Every call is ephemeral: cookies are neither
// stored nor sent, nothing is cached or read from a cache, and no credentials are offered.
// Any HTTP status, 3xx/4xx/5xx included, is a reply; only a missing reply is a transport error.
// The request's timeout bounds the whole call, and a reply body over the request's limit ends it
// as a transport error. A call still under way when the client goes ends then as a transport
// error, and any call made after that is refused as one ("cancelled"), so no caller is left
// waiting.
class QtHttpClient : public QObject, public HttpClient
{
    Q_OBJECT
public:
    explicit QtHttpClient(QObject *parent = nullptr);
    ~QtHttpClient() override;

    QCoro::Task<HttpResponse> send(HttpRequest request) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    bool m_closing = false;
};

} // namespace vessora::platform
