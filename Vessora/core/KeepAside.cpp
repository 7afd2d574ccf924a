/*
 * Moves an unusable file aside under a timestamped name not yet taken, or, when the move fails,
 * writes its read bytes under that name instead.
 */
#include "core/KeepAside.h"

namespace vessora::core {

std::optional<QString> keepAside(platform::AppFiles &files, const QString &path,
                                 const std::optional<QByteArray> &bytes, const QString &tag, const QDateTime &now)
{
    // Converting to UTC first makes the suffix independent of the device's time zone.
    const QString base = path + u'.' + tag + u'-' + now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString target = base;
    for (int n = 2; files.exists(target); ++n)
        target = base + u'-' + QString::number(n);
    if (files.move(path, target))
        return target;
    if (bytes && files.writeAtomic(target, *bytes))
        return target;
    return std::nullopt;
}

} // namespace vessora::core
