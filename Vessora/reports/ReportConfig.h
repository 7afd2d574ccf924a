#pragma once

// The build's report settings: the report endpoint, the report-key header value and the one host
// reached over plain http (none unless the build names one), plus where the current diagnostics
// endpoint is read at the start of each upload and how long one attempt may take.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

namespace vessora::reports {

struct ReportConfig {
    QUrl reportEndpoint;
    QByteArray reportKey;
    QString plainHttpHost;
    std::function<QString()> diagnosticsEndpoint;
    // One attempt at one endpoint, from sending to the last byte of the reply.
    std::chrono::milliseconds timeout{15000};

    // The values of cmake/VessoraSettings.cmake; the diagnostics endpoint of the shared log.
    static ReportConfig builtIn();
};

} // namespace vessora::reports
