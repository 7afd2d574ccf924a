/*
 * Sends HTTP requests through a manager that keeps no cookies, no cache and no strict-transport
 * state. Each request also bypasses cached responses, automatic cookies and reused credentials.
 * `send` waits for the reply under one deadline and a body-size limit, then turns it into an
 * `HttpResponse`. Any reply carrying an HTTP status becomes a response; everything else becomes a
 * transport error. The destructor marks the client as closing and aborts unfinished replies, so
 * waiting calls resume with an error.
 */
#include "platform/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <QCoro/QCoroNetworkReply>

namespace vessora::platform {

namespace {

// A jar that keeps nothing and offers nothing.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    // The jar hands out no cookies and refuses every store, so Set-Cookie headers never affect a
    // later request.
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    bool insertCookie(const QNetworkCookie &) override { return false; }
    bool updateCookie(const QNetworkCookie &) override { return false; }
};

QNetworkRequest makeRequest(const HttpRequest &request)
{
    QNetworkRequest r(request.url);
    for (const auto &[name, value] : request.headers)
        r.setRawHeader(name, value);
    // Every request goes to the network and is not saved. Cookies and credentials are never added
    // automatically, so only headers in `request.headers` are sent.
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    // With redirects followed, an https-to-http redirect is still refused. Without following, a
    // 3xx comes back as a reply with its status.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   request.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                           : QNetworkRequest::ManualRedirectPolicy);
    return r;
}

} // namespace

QtHttpClient::QtHttpClient(QObject *parent)
    : QObject(parent)
    , m_manager(std::make_unique<QNetworkAccessManager>())
{
    // The jar is parented to the manager, which deletes it. Disabling strict transport security
    // keeps the manager from rewriting http addresses on its own.
    m_manager->setCookieJar(new NoCookieJar(m_manager.get()));
    m_manager->setCache(nullptr);
    m_manager->setStrictTransportSecurityEnabled(false);
}

QtHttpClient::~QtHttpClient()
{
    // Aborting answers each call at once: its coroutine resumes here with a transport error. A
    // caller that tries again meanwhile is refused without a new request.
    m_closing = true;
    // Replies are children of the manager. The QPointer skips any reply deleted while an earlier
    // one is being aborted.
    const QList<QNetworkReply *> replies = m_manager->findChildren<QNetworkReply *>();
    for (const QPointer<QNetworkReply> reply : replies) {
        if (reply && !reply->isFinished())
            reply->abort();
    }
}

QCoro::Task<HttpResponse> QtHttpClient::send(HttpRequest request)
{
    HttpResponse response;
    // Once destruction has begun, no new request is made.
    if (m_closing) {
        response.transportError = true;
        response.errorText = QStringLiteral("cancelled");
        co_return response;
    }
    // An invalid or relative URL never reaches the manager.
    if (!request.url.isValid() || request.url.isRelative()) {
        response.transportError = true;
        response.errorText = QStringLiteral("invalid address");
        co_return response;
    }

    const QNetworkRequest networkRequest = makeRequest(request);
    QNetworkReply *raw = nullptr;
    // A GET with a body goes through `sendCustomRequest` so the body is sent. Any other method is
    // sent as given, with its body.
    if (request.method == "GET" && request.body.isEmpty())
        raw = m_manager->get(networkRequest);
    else if (request.method == "HEAD")
        raw = m_manager->head(networkRequest);
    else
        raw = m_manager->sendCustomRequest(networkRequest, request.method, request.body);
    // Tells after the wait whether the reply was deleted meanwhile.
    QPointer<QNetworkReply> reply(raw);

    // One deadline for the whole call: bytes trickling in do not extend it.
    bool timedOut = false;
    bool tooLarge = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setInterval(request.timeout);
    // The lambda's context is the reply, so the connection ends with it. The captured locals live
    // in the coroutine frame while it waits.
    QObject::connect(&deadline, &QTimer::timeout, raw, [&timedOut, raw] {
        timedOut = true;
        raw->abort();
    });
    // A body over the limit is not read further: the call ends as soon as it is known.
    const qint64 limit = request.maxReplyBytes;
    // `total` is the announced length, or -1 when unknown. With a limit of 1000, an announced 1500
    // aborts on the first progress signal, before the body arrives.
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [&tooLarge, raw, limit](qint64 received, qint64 total) {
        if (!tooLarge && (received > limit || total > limit)) {
            tooLarge = true;
            raw->abort();
        }
    });
    deadline.start();

    co_await raw;
    deadline.stop();
    if (!reply) {
        response.transportError = true;
        response.errorText = QStringLiteral("cancelled");
        co_return response;
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The OperationCanceledError check also rejects replies aborted by the destructor. A 404 with
    // a status becomes a response with its body; a failed lookup with no status becomes a
    // transport error with Qt's message.
    if (!timedOut && !tooLarge && reply->error() != QNetworkReply::OperationCanceledError && status.isValid()
        && status.toInt() > 0) {
        // QNetworkReply flags 4xx/5xx as errors; with a status they are still a reply.
        response.status = status.toInt();
        response.body = reply->readAll();
        for (const auto &pair : reply->rawHeaderPairs())
            response.headers.append(pair);
    } else {
        response.transportError = true;
        response.timedOut = timedOut;
        if (timedOut)
            response.errorText = QStringLiteral("timed out");
        else if (tooLarge)
            response.errorText = QStringLiteral("reply too large");
        else
            response.errorText = reply->errorString();
    }
    // Deleted later rather than now, as the reply may still be delivering signals.
    reply->deleteLater();
    co_return response;
}

} // namespace vessora::platform

#include "moc_QtHttpClient.cpp"
