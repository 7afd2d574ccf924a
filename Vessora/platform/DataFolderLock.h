#pragma once

#include <QString>

namespace vessora::platform {

// One running app per data folder: an exclusive flock(2) on the folder's lock file
// ("instance.lock", mode 0600), taken when this is made and held until it is destroyed (the end
// of the run). The kernel lets the lock go when the process ends however it ends (killed,
// crashed), so a lock file no process holds is simply taken again: one left by a crash, restored
// from a backup or brought from another computer, whatever it says. No run removes or replaces
// the file while another holds it: a start that finds it held is HeldElsewhere,
// whatever its age and whatever the process it names is doing. Its holder removes it at the end
// of the run, while still holding it; whoever takes a lock checks afterwards that the file it
// locked is still the folder's lock file (and tries again when it is not), so a removal never
// lets two runs hold the folder. Beside the file's lock, its holder holds an flock on the folder
// itself, which nothing can remove or replace while the folder is there: a lock file removed or
// replaced from outside (by hand, a backup restored over it) while a run holds the folder leaves
// the folder held, and a start or a waiting run that locks the file found there still finds the
// folder's own lock held. Where a folder cannot be locked (some network file systems), the file's
// lock alone holds it.
//
// Something in the lock file's place that cannot be locked (a file this user may not open, a
// FIFO, a link, a device, an empty folder) is no lock of anyone's: the folder's own lock tells
// whether a run holds the folder, and when none does, it is replaced by a new lock file (renamed
// over it, or an empty folder removed first). What cannot be replaced so (a folder with
// something in it), or where the folder's own lock cannot tell (no locks on folders there), is
// LockFileUnusable, and left as it is.
//
// The folder is also held by its path: a lock in the user's private folder of this computer (the
// instance channel's, see InstanceChannel), named after the data folder's path as the channel
// names it (InstanceChannel::folderName, one name for every spelling of the path), held beside
// the others. A folder renamed or moved away while a run holds it leaves that run holding its
// path, so a later start finds the path held, as it would find the folder, instead of making a
// new folder there beside the running one, however either spells the path. The run itself
// writes nothing more once its folder is no longer at its path (atItsPath()).
//
// The file holds the lines QLockFile writes (pid, program, host name, machine id, boot id), which
// tell who holds it; older builds of the app, which held it through QLockFile (an flock taken the
// same way), and this one never both hold it.
//
// Creates the folder (mode 0700) when it is missing and its path is not held elsewhere.
class DataFolderLock {
public:
    static constexpr auto kFileName = "instance.lock";
    // The lock file holds five short lines.
    static constexpr qint64 kMaxFileBytes = 4096;

    enum class State {
        Held,          // this run holds the folder
        HeldElsewhere, // another run holds it
        Unwritable,    // the folder or its lock cannot be written (read-only, full, not ours)
        LockFileUnusable, // something in the lock file's place can neither be locked nor replaced
    };

    // `folder` empty: the app's own data folder, QStandardPaths::AppDataLocation (the root of
    // DesktopAppFiles).
    explicit DataFolderLock(const QString &folder = {});
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    QString folder() const { return m_folder; }
    QString filePath() const;
    State state() const { return m_state; }
    // Whether this run holds the folder: only then may anything in it be opened or written.
    bool held() const { return m_state == State::Held; }
    bool heldElsewhere() const { return m_state == State::HeldElsewhere; }
    bool unwritable() const { return m_state == State::Unwritable; }
    bool lockFileUnusable() const { return m_state == State::LockFileUnusable; }
    // While this run holds the folder: whether the folder at its path is still the one this run
    // holds. False once it was renamed, moved away or removed (whatever stands at the path now,
    // a folder another run may make there included): nothing of this run may be read or written
    // by path then. True again if the folder is put back.
    bool atItsPath() const;
    // The process holding the folder as its lock file names it, while another one does
    // (0 when it cannot be read).
    qint64 holderPid() const;

    // While another run holds the folder: tries once more to take it, without waiting (the
    // run that held it may have ended since). True once this run holds it. Only for a run that
    // has built nothing over the folder yet: what was built without it stays without it.
    bool tryAgain();
    // While another run holds the folder: whether it has let go of it since (no run holds its
    // lock now). Looks without taking it: this run's state stays as it is.
    bool holderGone() const;

private:
    State take();
    State takePath();
    State takeLocks();
    // Something that cannot be locked is in the lock file's place (a folder when `isFolder`):
    // replaced when the folder's own lock says no run holds the folder. Held with a new lock
    // file, locked, in *fd (-1 when an empty folder was removed instead: the round starts
    // again), or the state that tells why not.
    State replaceUnusableLockFile(bool isFolder, int *fd);
    void release();
    void releaseFolderItself();
    void releasePath();

    QString m_folder;
    int m_fd = -1;
    // The lock of the folder's path, held beside the others (-1 where there is none to take), and
    // the name it was taken under.
    int m_pathFd = -1;
    QByteArray m_pathLockName;
    // The folder itself, open while held: its lock beside the file's (none when
    // m_folderUnlockable: none can be taken there), and what atItsPath() compares the path with.
    int m_folderFd = -1;
    bool m_folderUnlockable = false;
    State m_state = State::Unwritable;
};

} // namespace vessora::platform
