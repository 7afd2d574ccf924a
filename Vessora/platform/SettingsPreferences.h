#pragma once

#include "platform/Preferences.h"

#include <QMap>
#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

namespace vessora::platform {

// Preferences kept in an INI file in QSettings' format: the application's own settings file by
// default (defaultFile()), or another one (tests). Values read back after a restart come as text
// where the format keeps no type; read them with QVariant's conversions (toInt, toBool, toDouble).
//
// QSettings never opens the file itself: it neither bounds nor guards what it reads (a FIFO in
// the file's place would hold it for ever, a link to /dev/zero fill the memory) and waits for its
// lock file without end. The file is read through readDataFile (a regular file of at most
// kMaxFileBytes, opened without waiting) and parsed by QSettings from an in-memory copy; a store
// writes a copy beside it, under the settings' lock taken within kLockWaitMs, checks the copy
// holds what it should, and renames it over the file. A file that is there but cannot be read is
// never written over: its values read as absent, and every sync answers false while it stays so.
class SettingsPreferences : public Preferences {
public:
    SettingsPreferences();
    explicit SettingsPreferences(const QString &iniFile);
    ~SettingsPreferences() override;

    bool contains(const QString &key) const override;
    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    // Stores the changes held here: takes the settings' lock (the one QSettings takes, the file's
    // name and ".lock") within kLockWaitMs, reads the file again (another run's values stay),
    // writes it with the changes to a copy beside it, reads the copy back and renames it over the
    // file. False, with the file as it was and the changes kept here for a later sync, when the
    // lock cannot be had, the file cannot be read, or the copy does not hold what it should (a
    // full disk). Without changes: reads the file again when it changed, and answers whether it
    // could.
    bool sync() override;

    static constexpr int kLockWaitMs = 300;
    // The settings hold a few dozen values and the symptom quiz's last answers; older builds kept
    // a whole release feed there too (megabytes, shrunk at the next start), which is still read.
    static constexpr qint64 kMaxFileBytes = qint64(64) << 20;

    // The application's own settings file, where QSettings keeps the application's user
    // settings: <the user's config folder>/<organization>/<application>.conf.
    static QString defaultFile();
    // The values the file holds (none when it is not there); nothing, with the reason in `why`,
    // when it is there but is not a regular file of at most kMaxFileBytes, or cannot be read.
    // Never writes or creates anything.
    static std::optional<QVariantMap> readFile(const QString &path, QString *why = nullptr);

private:
    // What the file's entry is now: a store or a read that found the same needs no new read.
    struct FileStamp {
        bool present = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, modified = 0, changed = 0;
        friend bool operator==(const FileStamp &, const FileStamp &) = default;
    };
    static FileStamp stampOf(const QString &path);
    bool reread();
    bool store();
    void syncLater();

    QString m_path;
    // The file's values as last read or stored.
    QVariantMap m_stored;
    FileStamp m_storedStamp;
    // The file was there but could not be read (its values read as absent meanwhile).
    bool m_unread = false;
    // Values set or removed (absent) since the last sync that stored them.
    QMap<QString, std::optional<QVariant>> m_changes;
    // Stores the changes once per turn of the event loop.
    std::unique_ptr<QObject> m_deferred;
};

} // namespace vessora::platform
