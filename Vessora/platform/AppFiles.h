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
    // Writes the whole file atomically: on any failure the previous file stays as it was.
    virtual bool writeAtomic(const QString &path, const QByteArray &data, QString *error = nullptr) = 0;
    virtual std::optional<QByteArray> read(const QString &path) const = 0;
    virtual bool exists(const QString &path) const = 0;
    virtual bool remove(const QString &path) = 0;
    // Renames within the app's files (used to move an unreadable file aside).
    virtual bool move(const QString &from, const QString &to) = 0;
    // Marks a folder as excluded from backups; a successful no-op on the desktop.
    virtual bool excludeFromBackup(const QString &path) = 0;
};

} // namespace vessora::platform
