#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace vessora::platform {

// One running app per data folder: a lock file inside the folder (mode 0600), taken when this is
// made and held until it is destroyed (the end of the run). A lock that no live process on this
// computer can hold is taken over: one left by a run whose process is gone (killed, crashed), and
// one that names no process of this computer (empty or garbled, or written on another computer:
// restored from a backup, a moved home folder) while nobody holds the lock QLockFile keeps on
// its file. A lock of a live process of this computer (running or stopped) is never broken,
// whatever its age, and neither is one whose file another process holds. Creates the folder
// (mode 0700) when it is missing.
class DataFolderLock {
public:
    static constexpr auto kFileName = "instance.lock";

    enum class State {
        Held,          // this run holds the folder
        HeldElsewhere, // another run holds it
        Unwritable,    // the folder or its lock cannot be written (read-only, full, not ours)
    };

    // `folder` empty: the app's own data folder, QStandardPaths::AppDataLocation (the root of
    // DesktopAppFiles).
    explicit DataFolderLock(const QString &folder = {});
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    QString folder() const { return m_folder; }
    State state() const { return m_state; }
    // Whether this run holds the folder: only then may anything in it be opened or written.
    bool held() const { return m_state == State::Held; }
    bool heldElsewhere() const { return m_state == State::HeldElsewhere; }
    bool unwritable() const { return m_state == State::Unwritable; }
    // The process holding the folder as its lock file names it, while another one does
    // (0 when it cannot be read).
    qint64 holderPid() const;

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    State m_state = State::Unwritable;
};

} // namespace vessora::platform
