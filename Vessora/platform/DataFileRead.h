#pragma once

// The one way the app reads its data files (the journal, the pending reminders, the report queue
// and draft, the settings, the folder's lock, the clinic store): it looks at what it is about to
// open, opens only a regular file, never blocks doing so, and reads no more than the bound of the
// file's kind. A FIFO put in a file's place would hold the reader (and the quit) for ever, a link
// to /dev/zero would fill the memory, a huge sparse file would be read whole before it is found
// wrong: each is refused before a byte is read, and said so.

#include <QByteArray>
#include <QString>

namespace vessora::platform {

// What a reader found at the path.
enum class DataFileState {
    Regular,    // a regular file within the bound: read
    Missing,    // nothing there
    NotAFile,   // a FIFO, a device, a socket or a folder, itself or where a link leads
    TooLarge,   // a regular file larger than the bound of its kind
    Unreadable, // there, but it could not be opened or read (no permission, an I/O error, a
                // link that leads nowhere, or a link where links are refused)
};

enum class DataFileLinks {
    Follow, // a link is followed, as the app's writes follow it (a journal kept on a synced drive)
    Refuse, // a link is not followed: the file is Unreadable (files only the app makes)
};

// What was found at the path.
struct DataFileCheck {
    DataFileState state = DataFileState::Missing;
    // The system's error number behind Unreadable (0 when none).
    int error = 0;
    // The kind of what was found (st_mode & S_IFMT), 0 when nothing was.
    quint32 type = 0;
    // Its size, for a regular file.
    qint64 size = 0;

    bool ok() const { return state == DataFileState::Regular; }
};

struct DataFileRead : DataFileCheck {
    // The file's bytes when state is Regular; empty otherwise.
    QByteArray bytes;
};

// The file's bytes when it is a regular file of at most maxBytes. What the path names is looked
// at first (a stat, nothing opened); only a regular file within the bound is then opened, with
// O_NONBLOCK (a FIFO swapped in meanwhile answers at once instead of waiting for a writer) and
// O_NOCTTY, checked again through the descriptor (still a regular file within the bound), and read
// up to maxBytes + 1 bytes: a file that grew past the bound meanwhile is TooLarge.
DataFileRead readDataFile(const QString &path, qint64 maxBytes, DataFileLinks links = DataFileLinks::Follow);

// The same look without opening anything, for a file another reader is about to open (QSettings,
// which neither bounds nor guards its reads): Regular or Missing is safe to hand over.
DataFileCheck checkDataFile(const QString &path, qint64 maxBytes, DataFileLinks links = DataFileLinks::Follow);

// The same look and opening: the open descriptor (O_RDONLY, O_CLOEXEC, blocking reads again) of a
// regular file within the bound, or -1 with `check` saying why. The caller closes it.
int openDataFile(const QString &path, qint64 maxBytes, DataFileLinks links, DataFileCheck *check);

// Why the file was not read, for the log and for error texts ("…/journal.aesgcm is a FIFO, not a
// regular file"; "… is 1024 MiB, more than the 64 MiB such a file may have"); empty for Regular.
QString describeDataFile(const QString &path, const DataFileCheck &check, qint64 maxBytes);

} // namespace vessora::platform
