#pragma once

// A report coordinator over the platform doubles with a stepping clock, and an HTTP client whose
// replies wait until the test gives them.

#include "reports/ReportManager.h"
#include "support/FakePlatform.h"

#include <coroutine>
#include <deque>

#include <map>
#include <memory>

namespace vessora::testing {

// Every request waits for its reply (answer), so a test can act while uploads are in flight.
// An answer resumes the waiting upload at once, inside answer().
class HeldHttpClient : public HttpClient {
public:
    QCoro::Task<HttpResponse> send(HttpRequest request) override
    {
        requests.push_back(request);
        co_return co_await Reply{this, {}};
    }
    // Answers the oldest waiting request.
    void answer(HttpResponse response)
    {
        ++answered;
        Waiting next = m_waiting.front();
        m_waiting.pop_front();
        *next.slot = std::move(response);
        next.handle.resume();
    }
    size_t waiting() const { return m_waiting.size(); }

    std::vector<HttpRequest> requests;
    int answered = 0;

private:
    struct Waiting {
        std::coroutine_handle<> handle;
        HttpResponse *slot;
    };
    struct Reply {
        HeldHttpClient *client;
        HttpResponse response;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { client->m_waiting.push_back({handle, &response}); }
        HttpResponse await_resume() { return std::move(response); }
    };
    std::deque<Waiting> m_waiting;
};

struct ReportFixture {
    static constexpr auto kEndpoint = "https://reports.example/Qirel/api/report";
    static constexpr auto kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
    static constexpr auto kCollectorHost = "192.168.1.50";

    FakePlatform fake;
    SteppingClock clock;
    QString diagnosticsEndpoint = QStringLiteral("http://192.168.1.50:8088");
    platform::HttpClient *http = &fake.http;
    std::unique_ptr<reports::ReportManager> manager;

    reports::ReportConfig config()
    {
        reports::ReportConfig c;
        c.reportEndpoint = QUrl(QString::fromLatin1(kEndpoint));
        c.reportKey = kKey;
        c.plainHttpHost = QString::fromLatin1(kCollectorHost);
        c.diagnosticsEndpoint = [this] { return diagnosticsEndpoint; };
        return c;
    }
    reports::ReportManager &build()
    {
        platform::Platform p = fake.platform();
        p.clock = &clock;
        p.http = http;
        manager = std::make_unique<reports::ReportManager>(p, config());
        return *manager;
    }
    QString queuePath() const { return QStringLiteral("/memory/Vessora/reports-queue/pending.json"); }
    QString draftPath() const { return QStringLiteral("/memory/Vessora/reports-queue/draft.json"); }
    QList<reports::QueuedReport> queueFile() const
    {
        const auto decoded = reports::QueuedReport::decodeList(fake.files.files.value(queuePath()));
        return decoded ? decoded->entries : QList<reports::QueuedReport>();
    }
};

// A small distinct JPEG; `seed` changes its colour.
QByteArray testJpeg(int seed, QSize size = QSize(40, 80));

} // namespace vessora::testing
