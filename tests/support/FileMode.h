#pragma once

// The permission bits of a file or folder as the OS has them (0600, 0700, …), or -1 when it
// cannot be looked at.
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace vessora::testing {

inline int modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

} // namespace vessora::testing
