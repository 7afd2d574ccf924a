#pragma once

#include "platform/AppFiles.h"

#include <QMutex>
#include <QSet>

#include <functional>


class QSaveFile;

namespace vessora::platform {

// The app's files on the desktop, under QStandardPaths::AppDataLocation unless another root is
// given (tests use a temporary folder). Relative paths are taken from the root. Every folder this
// creates has mode 0700; every file written has mode 0600 and replaces the old one atomically
// (a temporary file beside it, "<name>.vessora-write-" and six letters or digits, renamed over
// the old one; beside the file a link names, for a write through the link), so
// a failed write leaves the previous bytes in place. The new bytes are written straight to the
// file (so a full disk or a file-size limit is seen as it happens) and synced to the disk before
// the rename, and the folder is synced after
// it: a power cut leaves the old file or the new one, never an empty or partial one. A process
// killed between the two steps leaves the temporary file behind: the first time a run touches a
// file (reads, looks for, writes, removes or moves it), the leftovers of its earlier writes are
// removed, before anything of this run can be writing it. Safe to use from several threads.
class DesktopAppFiles : public AppFiles {
public:
    explicit DesktopAppFiles(QString root = {});

    QString root() const override { return m_root; }
    QString folder(const QString &relative, bool create = true) override;
    bool writeAtomic(const QString &path, const QByteArray &data, QString *error = nullptr) override;
    // A new file in place of the entry, in a folder made as writeAtomic makes it.
    bool replaceEntry(const QString &path, const QByteArray &data, QString *error = nullptr) override;
    using AppFiles::read;
    // Through readDataFile (links followed); a file refused is named in the log ("vessora.files").
    std::optional<QByteArray> read(const QString &path, qint64 maxBytes) const override;
    bool exists(const QString &path) const override;
    Presence presence(const QString &path) const override;
    // The leftovers are the temporary files of the path's writes: "<name>.vessora-write-" and
    // six letters or digits, regular files of this user in the same folder (and, for a link,
    // beside the file it names). The older name, "<name>." and six letters or digits, goes only
    // where it surely is one: six random characters with two capitals and two small letters at
    // least, in a private file (no access for others) of this user with one name. Nothing else
    // is touched: "journal.aesgcm.backup" or "journal.aesgcm.2024ab" are the user's.
    int removeWriteLeftovers(const QString &path) override;
    bool remove(const QString &path) override;
    bool move(const QString &from, const QString &to) override;
    bool excludeFromBackup(const QString &path) override;

    // Creates the folder and any missing parents, each with mode 0700 (folders already there
    // keep theirs). False when the folder is not there afterwards.
    static bool makePrivateFolders(const QString &path);
    // Creates an empty file with mode 0600 when there is none, and takes the group's and
    // others' access from one that is there. False when neither could be done.
    static bool makePrivateFile(const QString &path);
    // Finishes a QSaveFile opened for writing (best unbuffered) with the whole of data: writes
    // it, syncs it, renames it over the old file and syncs the folder. False, with the reason in
    // error, when any step before the rename failed; the old file is then as it was and the
    // temporary file is removed.
    static bool commitWhole(QSaveFile &file, const QByteArray &data, QString *error = nullptr);
    // Puts a new file of mode 0600 holding data at the path, as writeAtomic does, but in place of
    // the entry itself: a link there is replaced, never followed, so no file a link leads to is
    // written. `beforeRename`, when given, runs just before the new file takes the name; false
    // abandons the write. False, with the reason in error, when the entry was not replaced.
    static bool replaceEntryAt(const QString &path, const QByteArray &data, QString *error = nullptr,
                               const std::function<bool()> &beforeRename = {});
    // Stores the folder's entries (a rename in it) on the disk. False when that failed.
    static bool syncFolder(const QString &folder);

protected:
    // Called with the new bytes written to the temporary file, just before it replaces the old
    // file. Returning false abandons the write as a failure (tests simulate a crash here).
    virtual bool beforeCommit(const QString &path);

private:
    // A new file holding data put at `replaced` (the target's path, or where its link leads),
    // asking beforeCommit(target) just before it takes the name.
    bool replaceCommitted(const QString &target, const QString &replaced, const QByteArray &data, QString *error);
    QString resolve(const QString &path) const;
    // The resolved path, its leftovers removed if this is the run's first touch of it.
    QString touch(const QString &path) const;
    int removeLeftoversOf(const QString &resolved) const;

    mutable QMutex m_touchedLock;
    mutable QSet<QString> m_touched;

    QString m_root;
};

} // namespace vessora::platform
