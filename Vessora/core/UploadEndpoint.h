#pragma once

// Checks of an upload endpoint the user may type (the diagnostics collector, the report
// address) before anything is sent to it.

#include <QString>
#include <QUrl>

#include <optional>

namespace vessora::core {

// The endpoint text (trimmed) as a URL, or nothing when it is refused: it must parse strictly,
// have a host, carry no user part (not even an empty "https://@host"), query or fragment, and be
// "https", or "http" to plainHttpHost exactly. The scheme is compared as written.
std::optional<QUrl> checkedUploadEndpoint(const QString &text, const QString &plainHttpHost);

// The URL's encoded path without its leading and trailing slashes ("" for "/" or none).
QString pathWithoutSlashes(const QUrl &url);

} // namespace vessora::core
