#pragma once

// Where a report goes: the built-in report endpoint first, then the report address derived from
// the diagnostics collector the user may have typed.

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace vessora::reports {

// The report address of an endpoint text, or nothing when it is refused: it must parse, have a
// host, no user part, query or fragment, and be "https", or "http" to plainHttpHost exactly.
// A path not ending in "report" (slashes trimmed) becomes "/report"; the port is kept.
std::optional<QUrl> normalizeReportEndpoint(const QString &text, const QString &plainHttpHost);

// The built-in endpoint, then the normalised diagnostics endpoint when it is usable and differs.
QList<QUrl> reportEndpointCandidates(const QUrl &builtIn, const QString &diagnosticsEndpoint,
                                     const QString &plainHttpHost);

} // namespace vessora::reports
