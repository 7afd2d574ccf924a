// The diagnostics log, its endpoint setting and address checks, the preview and the upload
// outcome, against the platform doubles.
#include "core/Diagnostics.h"

#include "support/FakePlatform.h"

#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vessora::core;
using namespace vessora::testing;
using Code = Diagnostics::Code;

namespace {

// Answers after a short real delay, so a test can act while the request is in flight.
class SlowHttpClient : public HttpClient {
public:
    QCoro::Task<HttpResponse> send(HttpRequest request) override
    {
        // The request is stored before the sleep, so the test can see it while the upload is still
        // in flight.
        requests.push_back(request);
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        // Every call returns the same response, 200 by default, so an upload through this client
        // succeeds.
        co_return response;
    }
    HttpResponse response = FakeHttpClient::reply(200);
    std::vector<HttpRequest> requests;
};

// Turns codes into their raw names so that a failed comparison prints strings.
QStringList names(const QList<Code> &codes)
{
    QStringList out;
    for (Code c : codes)
        out.append(Diagnostics::rawValue(c));
    return out;
}

struct DiagnosticsTest : ::testing::Test {
    FakePlatform fake;
    // platform is built from fake's doubles, which works only because fake is declared first, and
    // tests swap single members such as http.
    Platform platform = fake.platform();
};

} // namespace

TEST_F(DiagnosticsTest, CodesHaveTheirCaseNamesAsRawValues)
{
    EXPECT_EQ(Diagnostics::rawValue(Code::previousSessionInterrupted), QStringLiteral("previousSessionInterrupted"));
    EXPECT_EQ(Diagnostics::codeFromRaw(QStringLiteral("vaultSaveFailed")), Code::vaultSaveFailed);
    EXPECT_FALSE(Diagnostics::codeFromRaw(QStringLiteral("VaultSaveFailed")).has_value());
    EXPECT_FALSE(Diagnostics::codeFromRaw(QStringLiteral("")).has_value());
}

// One code followed by twenty more pushes the first out, and eventsChanged fires on all 21
// records, including the one that evicts.
TEST_F(DiagnosticsTest, KeepsTheLastTwentyCodes)
{
    Diagnostics diagnostics(platform);
    QSignalSpy changed(&diagnostics, &Diagnostics::eventsChanged);
    diagnostics.record(Code::vaultOpenFailed);
    for (int i = 0; i < 20; ++i)
        diagnostics.record(Code::reminderFailed);
    EXPECT_EQ(diagnostics.events().size(), 20);
    EXPECT_FALSE(diagnostics.events().contains(Code::vaultOpenFailed));
    EXPECT_EQ(changed.count(), 21);
}

TEST_F(DiagnosticsTest, StartsFromThePreferencesAndNotesAnInterruptedSession)
{
    {
        // With nothing stored, the endpoint comes from the built-in one and construction writes no
        // endpoint key.
        Diagnostics fresh(platform);
        EXPECT_TRUE(fresh.events().isEmpty());
        EXPECT_EQ(fresh.endpoint(), Diagnostics::builtInEndpoint());
        EXPECT_EQ(fresh.resultKey(), QStringLiteral("diagnostics.result.idle"));
        EXPECT_FALSE(fake.preferences.contains(QStringLiteral("diagnostics-endpoint")));
    }
    fake.preferences.setValue(QStringLiteral("diagnostics-endpoint"), QStringLiteral(" https://logs.example/x "));
    fake.preferences.setValue(QStringLiteral("session-active"), true);
    Diagnostics interrupted(platform);
    // The stored endpoint is read back as it is, with its spaces still there.
    EXPECT_EQ(interrupted.endpoint(), QStringLiteral(" https://logs.example/x "));
    // The session-active flag, set when construction begins, makes the new log start with
    // previousSessionInterrupted.
    EXPECT_EQ(interrupted.events(), QList<Code>{Code::previousSessionInterrupted});
}

TEST_F(DiagnosticsTest, ThisBuildHasNoCollectorAndReachesNoHostOverPlainHttp)
{
    // This build names no endpoint and no plain-HTTP host, so every http address here is refused,
    // loopback and private ones included, while https passes.
    EXPECT_EQ(Diagnostics::builtInEndpoint(), QString());
    EXPECT_EQ(Diagnostics::builtInPlainHttpHost(), QString());
    Diagnostics diagnostics(platform);
    EXPECT_EQ(diagnostics.endpoint(), QString()) << "the field starts empty";
    for (const char *plain : {"http://192.168.1.50:8088", "http://127.0.0.1:8088", "http://logs.example"}) {
        EXPECT_EQ(diagnostics.uploadTarget(QString::fromLatin1(plain)).refusalKey,
                  QStringLiteral("diagnostics.result.invalid_scheme"))
            << plain;
    }
    EXPECT_TRUE(diagnostics.uploadTarget(QStringLiteral("https://logs.example")).refusalKey.isEmpty());
}

TEST_F(DiagnosticsTest, ABuildThatNamesACollectorStartsWithItAndReachesItsHostOverPlainHttp)
{
    // The extra constructor arguments give the starting endpoint and the one host allowed over
    // plain HTTP.
    Diagnostics diagnostics(platform, QStringLiteral("http://10.20.30.40:8088"), QStringLiteral("10.20.30.40"));
    EXPECT_EQ(diagnostics.endpoint(), QStringLiteral("http://10.20.30.40:8088"));
    // An endpoint with no path gets /logs appended.
    EXPECT_EQ(diagnostics.uploadTarget(diagnostics.endpoint()).url, QUrl(QStringLiteral("http://10.20.30.40:8088/logs")));
    EXPECT_EQ(diagnostics.uploadTarget(QStringLiteral("http://10.20.30.41:8088")).refusalKey,
              QStringLiteral("diagnostics.result.invalid_scheme"));
}

TEST_F(DiagnosticsTest, EveryEndpointAssignmentIsStoredButOnlyChangesNotify)
{
    Diagnostics diagnostics(platform);
    QSignalSpy changed(&diagnostics, &Diagnostics::endpointChanged);
    // Removing the key first shows that assigning the unchanged value still writes it.
    fake.preferences.remove(QStringLiteral("diagnostics-endpoint"));
    diagnostics.setEndpoint(diagnostics.endpoint());
    EXPECT_EQ(fake.preferences.value(QStringLiteral("diagnostics-endpoint")).toString(), diagnostics.endpoint());
    EXPECT_EQ(changed.count(), 0);
    diagnostics.setEndpoint(QStringLiteral("https://a.example "));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(fake.preferences.value(QStringLiteral("diagnostics-endpoint")).toString(),
              QStringLiteral("https://a.example "));
}

TEST_F(DiagnosticsTest, ChecksTheEndpointAndSettlesItsPath)
{
    const QString builtInHost = QStringLiteral("192.168.1.50");
    struct Case {
        QString endpoint;
        QString url; // empty: refused with invalid_scheme
    };
    // An empty or slash-only path becomes /logs, any other path stays as written (trailing slash
    // included), and surrounding whitespace is trimmed. The scheme match is case-sensitive, so
    // "HTTPS" is refused. Userinfo, a query or a fragment, even an empty one, is refused, and so
    // is a space in the host.
    const QList<Case> cases = {
        {QStringLiteral("https://logs.example"), QStringLiteral("https://logs.example/logs")},
        {QStringLiteral("  https://logs.example/\n"), QStringLiteral("https://logs.example/logs")},
        {QStringLiteral("https://logs.example///"), QStringLiteral("https://logs.example/logs")},
        {QStringLiteral("https://logs.example:8443/api"), QStringLiteral("https://logs.example:8443/api")},
        {QStringLiteral("https://logs.example/api/"), QStringLiteral("https://logs.example/api/")},
        {QStringLiteral("http://%1:8088").arg(builtInHost), QStringLiteral("http://%1:8088/logs").arg(builtInHost)},
        {QStringLiteral("http://logs.example"), {}},
        {QStringLiteral("http://127.0.0.1:8088"), {}},
        {QStringLiteral("HTTPS://logs.example"), {}},
        {QStringLiteral("ftp://logs.example"), {}},
        {QStringLiteral("logs.example/logs"), {}},
        {QString(), {}},
        {QStringLiteral("https://"), {}},
        {QStringLiteral("https://user@logs.example"), {}},
        {QStringLiteral("https://@logs.example"), {}},
        {QStringLiteral("https://user:pw@logs.example"), {}},
        {QStringLiteral("https://logs.example/?a=1"), {}},
        {QStringLiteral("https://logs.example/?"), {}},
        {QStringLiteral("https://logs.example/#top"), {}},
        {QStringLiteral("https://logs example"), {}},
    };
    for (const Case &c : cases) {
        // The static form takes the plain-HTTP host as an argument, so no Diagnostics object is
        // needed.
        const auto target = Diagnostics::uploadTarget(c.endpoint, builtInHost);
        if (c.url.isEmpty()) {
            EXPECT_EQ(target.refusalKey, QStringLiteral("diagnostics.result.invalid_scheme")) << c.endpoint.toStdString();
        } else {
            EXPECT_TRUE(target.refusalKey.isEmpty()) << c.endpoint.toStdString();
            EXPECT_EQ(target.url.toString(QUrl::FullyEncoded), c.url) << c.endpoint.toStdString();
        }
    }
}

TEST_F(DiagnosticsTest, PreviewListsTheCodesAndTheReportedIssue)
{
    Diagnostics diagnostics(platform);
    diagnostics.record(Code::vaultSaveFailed);
    diagnostics.record(Code::reminderFailed);
    const QString en = diagnostics.previewText(AppLanguage::en);
    // The version text comes from the fake's app info.
    EXPECT_TRUE(en.contains(QStringLiteral("0.1.1 (1)"))) << en.toStdString();
    // Codes are listed in the order they were recorded, and userReportedIssue is added at the end.
    EXPECT_TRUE(en.contains(QStringLiteral("vaultSaveFailed, reminderFailed, userReportedIssue"))) << en.toStdString();
    EXPECT_NE(en, diagnostics.previewText(AppLanguage::vi));

    platform.appInfo.shortVersion.reset();
    platform.appInfo.buildNumber.reset();
    // With both version parts missing, the text falls back to "unknown (?)".
    EXPECT_EQ(Diagnostics(platform).versionText(), QStringLiteral("unknown (?)"));
}

TEST_F(DiagnosticsTest, SendsOnePostAndClearsTheSentEventsOnSuccess)
{
    Diagnostics diagnostics(platform);
    diagnostics.setEndpoint(QStringLiteral("https://logs.example"));
    diagnostics.record(Code::vaultOpenFailed);
    fake.http.queued.push_back(FakeHttpClient::reply(204));
    QCoro::waitFor(diagnostics.send());

    ASSERT_EQ(fake.http.requests.size(), 1u);
    const HttpRequest &request = fake.http.requests.front();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.url, QUrl(QStringLiteral("https://logs.example/logs")));
    EXPECT_EQ(request.timeout, std::chrono::milliseconds(8000));
    EXPECT_FALSE(request.followRedirects);
    EXPECT_TRUE(request.headers.contains(qMakePair(QByteArray("Content-Type"), QByteArray("application/json"))));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // The body carries the recorded codes followed by userReportedIssue.
    EXPECT_EQ(body.value(QStringLiteral("events")).toArray(),
              (QJsonArray{QStringLiteral("vaultOpenFailed"), QStringLiteral("userReportedIssue")}));

    EXPECT_EQ(diagnostics.resultKey(), QStringLiteral("diagnostics.result.sent"));
    EXPECT_FALSE(diagnostics.sending());
    EXPECT_TRUE(diagnostics.events().isEmpty());
    // After a success the stored events are empty, yet the preview still ends with the
    // userReportedIssue it always adds.
    EXPECT_TRUE(diagnostics.previewText(AppLanguage::en).endsWith(QStringLiteral("userReportedIssue")));
}

TEST_F(DiagnosticsTest, CodesRecordedWhileSendingStayForTheNextUpload)
{
    SlowHttpClient slow;
    platform.http = &slow;
    Diagnostics diagnostics(platform);
    diagnostics.setEndpoint(QStringLiteral("https://logs.example"));
    diagnostics.record(Code::vaultSaveFailed);

    // Not yet awaited, the task has already run up to the client's sleep, which is why sending()
    // is true on the next line.
    auto first = diagnostics.send();
    ASSERT_TRUE(diagnostics.sending());
    diagnostics.record(Code::reminderFailed);
    // The second send finds an upload in flight and returns without a request.
    QCoro::waitFor(diagnostics.send()); // a second upload while one is in flight does nothing
    QCoro::waitFor(std::move(first));

    EXPECT_EQ(slow.requests.size(), 1u);
    EXPECT_EQ(diagnostics.resultKey(), QStringLiteral("diagnostics.result.sent"));
    // Only the codes that went out are cleared, and the one recorded during the upload stays.
    EXPECT_EQ(names(diagnostics.events()), QStringList{QStringLiteral("reminderFailed")});
    EXPECT_FALSE(diagnostics.sending());
}

TEST_F(DiagnosticsTest, OutcomesOfFailedUploads)
{
    struct Case {
        HttpResponse response;
        const char *resultKey;
    };
    // A transport failure counts as unavailable, and each status here outside 200 to 299 (199,
    // 300, 302, 500) counts as rejected.
    const Case cases[] = {
        {FakeHttpClient::transportFailure(), "diagnostics.result.unavailable"},
        {FakeHttpClient::reply(500), "diagnostics.result.rejected"},
        {FakeHttpClient::reply(302), "diagnostics.result.rejected"},
        {FakeHttpClient::reply(199), "diagnostics.result.rejected"},
        {FakeHttpClient::reply(300), "diagnostics.result.rejected"},
    };
    for (const Case &c : cases) {
        // Each case gets its own client so queued replies do not carry over, and the Diagnostics
        // declared after it is destroyed first.
        FakeHttpClient http;
        http.queued.push_back(c.response);
        platform.http = &http;
        Diagnostics diagnostics(platform);
        diagnostics.setEndpoint(QStringLiteral("https://logs.example"));
        diagnostics.record(Code::reminderFailed);
        QSignalSpy sending(&diagnostics, &Diagnostics::sendingChanged);
        QCoro::waitFor(diagnostics.send());
        EXPECT_EQ(diagnostics.resultKey(), QString::fromLatin1(c.resultKey)) << c.response.status;
        // A failed upload keeps its code for a later try.
        EXPECT_EQ(diagnostics.events().size(), 1);
        EXPECT_FALSE(diagnostics.sending());
        EXPECT_EQ(sending.count(), 2); // true, then false
    }
}

TEST_F(DiagnosticsTest, ARefusedAddressSendsNothingAndNeverStartsSending)
{
    Diagnostics diagnostics(platform);
    diagnostics.setEndpoint(QStringLiteral("http://logs.example"));
    QSignalSpy sending(&diagnostics, &Diagnostics::sendingChanged);
    // The address is checked before sending starts, so no request goes out and sendingChanged
    // never fires.
    QCoro::waitFor(diagnostics.send());
    EXPECT_EQ(diagnostics.resultKey(), QStringLiteral("diagnostics.result.invalid_scheme"));
    EXPECT_TRUE(fake.http.requests.empty());
    EXPECT_EQ(sending.count(), 0);
}
