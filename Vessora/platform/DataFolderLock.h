#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace vessora::platform {

// One running app per data folder: a lock file inside the folder, taken when this is made and
// held until it is destroyed (the end of the run). A lock left by a run whose process is gone
// (killed, crashed) is taken over; a lock of a live process, or of a process on another host
// (a shared home folder), is never broken, whatever its age. Creates the folder (mode 0700)
// when it is missing.
class DataFolderLock {
public:
    static constexpr auto kFileName = "instance.lock";

    // `folder` empty: the app's own data folder, QStandardPaths::AppDataLocation (the root of
    // DesktopAppFiles).
    explicit DataFolderLock(const QString &folder = {});
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    QString folder() const { return m_folder; }
    // Whether this run holds the folder: only then may anything in it be opened or written.
    bool held() const { return m_held; }
    // The process holding the folder as its lock file names it, while another one does
    // (0 when it cannot be read).
    qint64 holderPid() const;

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};

} // namespace vessora::platform
