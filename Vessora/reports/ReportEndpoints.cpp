/*
 * Checks an endpoint text and turns it into a report URL, then builds the ordered list of URLs to
 * try.
 */
#include "reports/ReportEndpoints.h"

#include "core/UploadEndpoint.h"

namespace vessora::reports {

std::optional<QUrl> normalizeReportEndpoint(const QString &input, const QString &plainHttpHost)
{
    std::optional<QUrl> result = core::checkedUploadEndpoint(input, plainHttpHost);
    if (!result)
        return std::nullopt;
    // A path of "/ingest/" trims to "ingest" and is replaced by "/report"; "/api/report/" is kept
    // as it is.
    if (!core::pathWithoutSlashes(*result).endsWith(QLatin1String("report")))
        result->setPath(QStringLiteral("/report"));
    // The URL is checked again after the path may have changed.
    if (!result->isValid() || result->host().isEmpty())
        return std::nullopt;
    return result;
}

QList<QUrl> reportEndpointCandidates(const QUrl &builtIn, const QString &diagnosticsEndpoint,
                                     const QString &plainHttpHost)
{
    QList<QUrl> candidates{builtIn};
    // A copy of the built-in URL is not added, so the same endpoint is never tried twice. A
    // refused text leaves only the built-in URL.
    if (const auto derived = normalizeReportEndpoint(diagnosticsEndpoint, plainHttpHost); derived && *derived != builtIn)
        candidates.append(*derived);
    return candidates;
}

} // namespace vessora::reports
