/*
 * Validates an upload address the user typed and trims slashes off a URL path.
 * checkedUploadEndpoint first lets QUrl parse the trimmed text, then checks the raw text again for
 * what parsing hides: an empty user part and the scheme's original case.
 */
#include "core/UploadEndpoint.h"

#include <QStringView>

namespace vessora::core {

std::optional<QUrl> checkedUploadEndpoint(const QString &input, const QString &plainHttpHost)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    if (!url.userName().isEmpty() || !url.password().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    // An empty user part ("https://@host") still names a user, though QUrl drops it.
    const qsizetype authorityStart = text.indexOf(QLatin1String("//"));
    if (authorityStart >= 0) {
        qsizetype authorityEnd = authorityStart + 2;
        while (authorityEnd < text.size() && !QStringView(u"/?#").contains(text.at(authorityEnd)))
            ++authorityEnd;
        if (QStringView(text).mid(authorityStart + 2, authorityEnd - authorityStart - 2).contains(u'@'))
            return std::nullopt;
    }
    // The scheme as written: QUrl lowers it.
    const QString scheme = text.left(text.indexOf(u':'));
    if (scheme == QLatin1String("http")) {
        if (plainHttpHost.isEmpty() || url.host() != plainHttpHost)
            return std::nullopt;
    } else if (scheme != QLatin1String("https")) {
        return std::nullopt;
    }
    return url;
}

QString pathWithoutSlashes(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    qsizetype start = 0;
    qsizetype end = path.size();
    // For "/a/b/" this gives "a/b". For "///" the first loop reaches the end, so the second does
    // nothing and the result is "". Percent escapes stay encoded.
    while (start < end && path.at(start) == u'/')
        ++start;
    while (end > start && path.at(end - 1) == u'/')
        --end;
    return path.mid(start, end - start);
}

} // namespace vessora::core
