#pragma once

// Delivers one report body: POST to each candidate endpoint in turn (15 s each, redirects never
// followed) until one answers 2xx. The report-key header goes only over https, and there only
// to the built-in report endpoint and to the built-in collector host, never to another host
// typed by the user.

#include "platform/HttpClient.h"
#include "reports/ReportConfig.h"

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace vessora::reports {

class ReportUploader {
public:
    static constexpr auto kKeyHeader = "X-LUMAE-Report-Key";
    static constexpr auto kUserAgent = "LUMAE-iOS/1.0";

    ReportUploader(platform::HttpClient *http, ReportConfig config);

    // The server's folder name, "accepted" for any other 2xx reply, or nothing when no endpoint
    // took the body.
    QCoro::Task<std::optional<QString>> upload(QByteArray body) const;

    // The request for one candidate, headers in wire order.
    platform::HttpRequest request(const QUrl &url, const QByteArray &body) const;
    bool carriesReportKey(const QUrl &url) const;
    // The folder of a 2xx reply body, else "accepted".
    static QString acceptedFolder(const QByteArray &body);

    const ReportConfig &config() const { return m_config; }

private:
    platform::HttpClient *m_http;
    ReportConfig m_config;
};

} // namespace vessora::reports
