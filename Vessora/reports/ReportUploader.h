#pragma once

// Delivers one report body: POST to each candidate endpoint in turn (15 s each, redirects never
// followed) until one answers 2xx. The report-key header goes only over https, and there only
// to the built-in report endpoint and to the built-in collector host, never to another host
// typed by the user.

#include "core/Result.h"
#include "platform/HttpClient.h"
#include "reports/ReportConfig.h"

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace vessora::reports {

// Why a report body was not delivered: no HTTP client to send it with, or no candidate endpoint
// answered 2xx.
enum class UploadError { noClient, notAccepted };

// The server's folder name for the delivered body, or why it was not delivered.
using UploadResult = core::Result<QString, UploadError>;

class ReportUploader {
public:
    static constexpr auto kKeyHeader = "X-LUMAE-Report-Key";
    static constexpr auto kUserAgent = "LUMAE-iOS/1.0";

    ReportUploader(platform::HttpClient *http, ReportConfig config);

    // The server's folder name, "accepted" for any other 2xx reply, or the error when no
    // endpoint took the body.
    QCoro::Task<UploadResult> upload(QByteArray body) const;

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
