/*
 * Fills the report settings from build-time constants and the shared diagnostics log.
 */
#include "reports/ReportConfig.h"

#include "BuildSettings.h"
#include "core/Diagnostics.h"

namespace vessora::reports {

ReportConfig ReportConfig::builtIn()
{
    ReportConfig config;
    config.reportEndpoint = QUrl(QString::fromUtf8(build::kReportUrl));
    config.reportKey = QByteArray(build::kReportKey);
    config.plainHttpHost = core::Diagnostics::builtInPlainHttpHost();
    // The lambda reads the endpoint each time it is called, so a later change reaches the next
    // upload.
    config.diagnosticsEndpoint = [] { return core::Diagnostics::shared()->endpoint(); };
    return config;
}

} // namespace vessora::reports
