#pragma once

#include "platform/AppFiles.h"

#include <functional>

namespace vessora::platform {

class DataFolderLock;

// The app's files behind the data folder's lock: while this run holds the folder every call
// goes to `files`; while another run holds it nothing is read, looked for, written, removed or
// moved (reads find nothing, looks answer Unknown, writes fail), so a run that does not own the
// data can neither load a copy of it nor write one over the owner's. The same holds while the
// folder this run holds is no longer at its path (moved or renamed meanwhile): what is at the
// path now is not this run's to read or write, and nothing this run writes there would be kept.
class LockedAppFiles : public AppFiles {
public:
    LockedAppFiles(AppFiles &files, const DataFolderLock &lock);

    QString root() const override { return m_files.root(); }
    QString folder(const QString &relative, bool create = true) override;
    bool writeAtomic(const QString &path, const QByteArray &data, QString *error = nullptr) override;
    bool replaceEntry(const QString &path, const QByteArray &data, QString *error = nullptr) override;
    using AppFiles::read;
    std::optional<QByteArray> read(const QString &path, qint64 maxBytes) const override;
    bool exists(const QString &path) const override;
    Presence presence(const QString &path) const override;
    int removeWriteLeftovers(const QString &path) override;
    bool remove(const QString &path) override;
    bool move(const QString &from, const QString &to) override;
    bool excludeFromBackup(const QString &path) override;
    bool inUseElsewhere() const override;
    bool dataFolderUnwritable() const override;
    bool lockFileUnusable() const override;
    bool dataFolderMoved() const override;

private:
    // Why nothing may be written while the folder is not this run's to use.
    QString unusableReason() const;
    // A write through `write`, checked against the folder's lock before and after.
    bool writeChecked(const std::function<bool()> &write, QString *error);
    // This run holds the folder, and it is still at its path.
    bool usable() const;

    AppFiles &m_files;
    const DataFolderLock &m_lock;
};

} // namespace vessora::platform
