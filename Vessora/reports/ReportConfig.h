#pragma once

// The build's report settings: the report endpoint, the report-key header value and the one host
// reached over plain http (the host of the built-in diagnostics collector), plus where the
// current diagnostics endpoint is read at the start of each upload.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace vessora::reports {

struct ReportConfig {
    QUrl reportEndpoint;
    QByteArray reportKey;
    QString plainHttpHost;
    std::function<QString()> diagnosticsEndpoint;

    // The values of cmake/VessoraSettings.cmake; the diagnostics endpoint of the shared log.
    static ReportConfig builtIn();
};

} // namespace vessora::reports
