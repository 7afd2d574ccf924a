#pragma once

// Keeping a file that cannot be used out of the way, so that what replaces it loses nothing.

#include "platform/AppFiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace vessora::core {

// Renames the file to "<path>.<tag>-<UTC time as yyyyMMddTHHmmssZ>" (with "-2", "-3", … when that
// name is taken) or, when the rename fails, writes the bytes read from it (when there are any)
// under that name. The tag says why ("unreadable", say). The path it was kept under, or nothing
// when neither worked: the file is then left as it was.
std::optional<QString> keepAside(platform::AppFiles &files, const QString &path,
                                 const std::optional<QByteArray> &bytes, const QString &tag, const QDateTime &now);

} // namespace vessora::core
