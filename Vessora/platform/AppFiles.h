#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vessora::platform {

// The app's private files under one root (Application Support on the phone). Folders are
// created on demand with mode 0700; files are replaced atomically and written with mode 0600.
class AppFiles {
public:
    virtual ~AppFiles() = default;

    // The root folder; the desktop one is QStandardPaths::AppDataLocation.
    virtual QString root() const = 0;
    // root()/relative, created (with parents) when create is true. Empty on failure.
    virtual QString folder(const QString &relative, bool create = true) = 0;
    // Writes the whole file atomically: on any failure the previous file stays as it was. What is
    // not a regular file (a FIFO, a device, a folder, itself or where a link leads) is never
    // written over.
    virtual bool writeAtomic(const QString &path, const QByteArray &data, QString *error = nullptr) = 0;
    // Writes the whole file as a new entry at the path, for small files only the app makes:
    // whatever stands at the name (a link to a file elsewhere, a second name of another file) is
    // replaced by it, never written through. On any failure the entry stays as it was.
    virtual bool replaceEntry(const QString &path, const QByteArray &data, QString *error = nullptr)
    {
        return writeAtomic(path, data, error);
    }
    // Whether a file of `size` bytes is one read() gives back under maxBytes, the bound of its
    // kind. Every writer of a bounded kind asks it, with the very bound its reader is given.
    static constexpr bool readsBack(qint64 size, qint64 maxBytes) { return size <= maxBytes; }
    // writeAtomic of a file its reader reads no more than maxBytes of: bytes that reader would
    // refuse are not written at all (the file stays as it was, the answer is false), since a
    // file written past the bound would be kept and never opened again.
    bool writeWithin(const QString &path, const QByteArray &data, qint64 maxBytes, QString *error = nullptr)
    {
        if (!readsBack(data.size(), maxBytes)) {
            if (error)
                *error = QStringLiteral("%1 not written: %2 bytes, more than the %3 a file of its kind may have")
                             .arg(path, QString::number(data.size()), QString::number(maxBytes));
            return false;
        }
        return writeAtomic(path, data, error);
    }
    // The whole file, when it is a regular file (itself or where a link leads) of at most maxBytes,
    // the bound of its kind. Nothing when it is missing or cannot be read, and when it is not
    // such a file (a FIFO, a device, a folder, a larger file): the read never waits, and never
    // reads more than the bound (platform/DataFileRead.h).
    virtual std::optional<QByteArray> read(const QString &path, qint64 maxBytes) const = 0;
    // A small file's whole bytes: at most kSmallFileBytes.
    std::optional<QByteArray> read(const QString &path) const { return read(path, kSmallFileBytes); }
    static constexpr qint64 kSmallFileBytes = qint64(1) << 20;
    virtual bool exists(const QString &path) const = 0;

    // Whether something is at the path. Missing only when the path is known not to exist;
    // Unknown when looking failed for another reason (a folder on the way that cannot be
    // searched, or that is a file): the caller must not take that for "no file".
    enum class Presence { Present, Missing, Unknown };
    virtual Presence presence(const QString &path) const
    {
        return exists(path) ? Presence::Present : Presence::Missing;
    }
    // Removes what interrupted atomic writes of the file left beside it (the temporary copies
    // of the write, partial or whole). Call it only at start, before the file's first write of
    // the run. Answers how many were removed.
    virtual int removeWriteLeftovers(const QString &path)
    {
        (void)path;
        return 0;
    }
    virtual bool remove(const QString &path) = 0;
    // Renames within the app's files (used to move an unreadable file aside).
    virtual bool move(const QString &from, const QString &to) = 0;
    // Marks a folder as excluded from backups; a successful no-op on the desktop.
    virtual bool excludeFromBackup(const QString &path) = 0;
    // True when this run does not hold the data folder, most often because another run of the
    // app does: nothing in it may be opened or written by this run (every read finds nothing and
    // every write fails).
    virtual bool inUseElsewhere() const { return false; }
    // True when this run does not hold the data folder because the folder cannot be written
    // (read-only, full, or not the user's): inUseElsewhere() is true as well.
    virtual bool dataFolderUnwritable() const { return false; }
    // True when this run does not hold the data folder because something in its lock file's place
    // can neither be locked nor replaced: inUseElsewhere() is true as well.
    virtual bool lockFileUnusable() const { return false; }
    // True while the data folder this run holds is no longer at its path (moved or renamed while
    // the app ran): until it is back, every read finds nothing and every write fails.
    virtual bool dataFolderMoved() const { return false; }
};

} // namespace vessora::platform
