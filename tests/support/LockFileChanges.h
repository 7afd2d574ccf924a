#pragma once

// What may befall a held folder's lock file from outside, for the tests that tell the folder stays
// held through it: the file removed (by hand, a clean-up), or replaced by a copy of itself (a
// backup restored: copied, then renamed over it). Each change answers whether it was made.

#include <QFile>
#include <QString>

#include <cstdio>

namespace vessora::testing {

struct LockFileChange {
    const char *name;
    bool (*change)(const QString &path);
};

inline constexpr LockFileChange kLockFileChangesFromOutside[] = {
    {"removed", [](const QString &path) { return QFile::remove(path); }},
    {"replaced by a copy",
     [](const QString &path) {
         const QString copy = path + QStringLiteral(".restored");
         return QFile::copy(path, copy)
             && ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0;
     }},
};

} // namespace vessora::testing
