/*
 * Builds one POST per candidate endpoint and sends them one after another until one is answered
 * 2xx without a transport error, then reads the server's folder name from that reply. The
 * candidates come from reportEndpointCandidates, given the configured endpoint, the diagnostics
 * endpoint the config's callback answers, and the plain-http host.
 */
#include "reports/ReportUploader.h"

#include "reports/ReportEndpoints.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vessora::reports {

ReportUploader::ReportUploader(platform::HttpClient *http, ReportConfig config)
    : m_http(http)
    , m_config(std::move(config))
{
}

bool ReportUploader::carriesReportKey(const QUrl &url) const
{
    // The scheme is checked first: an http URL gets no key, even to the configured collector host.
    if (url.scheme() != QLatin1String("https"))
        return false;
    // The report endpoint must match in full, while the collector host matches on host alone, with
    // any path.
    return url == m_config.reportEndpoint || (!m_config.plainHttpHost.isEmpty() && url.host() == m_config.plainHttpHost);
}

platform::HttpRequest ReportUploader::request(const QUrl &url, const QByteArray &body) const
{
    platform::HttpRequest r;
    r.url = url;
    r.method = "POST";
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    r.headers.append(qMakePair(QByteArray("User-Agent"), QByteArray(kUserAgent)));
    if (carriesReportKey(url))
        r.headers.append(qMakePair(QByteArray(kKeyHeader), m_config.reportKey));
    r.body = body;
    r.timeout = m_config.timeout;
    // With redirects off, a 3xx reply falls outside 200–299 in upload, and the next candidate is
    // tried.
    r.followRedirects = false;
    return r;
}

QString ReportUploader::acceptedFolder(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonValue ok = object.value(QStringLiteral("ok"));
        const QJsonValue folder = object.value(QStringLiteral("folder"));
        // Only {"ok":true,"folder":"<string>"} yields the folder; a non-JSON body, ok false or a
        // non-string folder all give "accepted".
        if (ok.isBool() && ok.toBool() && folder.isString())
            return folder.toString();
    }
    return QStringLiteral("accepted");
}

QCoro::Task<UploadResult> ReportUploader::upload(QByteArray body) const
{
    // Everything is prepared before the first wait, so nothing of this object is read after it.
    platform::HttpClient *http = m_http;
    if (!http)
        co_return core::fail(UploadError::noClient);
    const QString diagnostics = m_config.diagnosticsEndpoint ? m_config.diagnosticsEndpoint() : QString();
    // Every request is built here, before the first co_await, so the loop reads only locals.
    QList<platform::HttpRequest> requests;
    for (const QUrl &url : reportEndpointCandidates(m_config.reportEndpoint, diagnostics, m_config.plainHttpHost))
        requests.append(request(url, body));
    for (const platform::HttpRequest &r : std::as_const(requests)) {
        const platform::HttpResponse response = co_await http->send(r);
        // A 503 from the first candidate and a 201 from the second return the second's folder; the
        // sends are never made in parallel.
        if (response.transportError || response.status < 200 || response.status >= 300)
            continue;
        co_return acceptedFolder(response.body);
    }
    co_return core::fail(UploadError::notAccepted);
}

} // namespace vessora::reports
