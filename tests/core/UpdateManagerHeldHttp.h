#pragma once

#include "platform/HttpClient.h"

#include <QObject>

#include <QCoro/QCoroSignal>

#include <vector>

namespace vessora::testing {

// An HTTP client whose replies wait until the test releases them, so a request can be held
// in flight while other calls are made.
class HeldHttpClient : public QObject, public vessora::platform::HttpClient {
    Q_OBJECT
public:
    QCoro::Task<vessora::platform::HttpResponse> send(vessora::platform::HttpRequest request) override
    {
        requests.push_back(request);
        co_await qCoro(this, &HeldHttpClient::released);
        co_return response;
    }
    void release(vessora::platform::HttpResponse r)
    {
        response = std::move(r);
        emit released();
    }
    std::vector<vessora::platform::HttpRequest> requests;
    vessora::platform::HttpResponse response;

signals:
    void released();
};

} // namespace vessora::testing
