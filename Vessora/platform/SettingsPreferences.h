#pragma once

#include "platform/Preferences.h"

#include <QMap>
#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

namespace vessora::platform {

// Preferences kept by QSettings: the application's own settings by default, or one INI file
// (tests). Values read back after a restart come as text where the format keeps no type; read
// them with QVariant's conversions (toInt, toBool, toDouble).
class SettingsPreferences : public Preferences {
public:
    SettingsPreferences();
    explicit SettingsPreferences(const QString &iniFile);
    ~SettingsPreferences() override;

    bool contains(const QString &key) const override;
    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    // Besides QSettings' own status, reads the file back: QSettings writes through a buffered
    // QSaveFile and answers success when a full disk cut the file short. A file that does not
    // hold what is held here is replaced by what it held before, and the answer is false.
    // Never waits long for the settings' lock file: QSettings waits for it without end, and a
    // lock left by a process that died cannot be cleared from a full or read-only folder. While
    // the lock cannot be had within kLockWaitMs the answer is false, and the values are kept
    // here to be stored by a later sync.
    bool sync() override;

    static constexpr int kLockWaitMs = 300;

private:
    bool fileHoldsTheValues() const;
    // Whether QSettings could take its lock now; the lock is let go again at once.
    bool lockAvailable() const;
    void syncLater();

    std::unique_ptr<QSettings> m_settings;
    // Values set or removed (absent) since the last sync that handed them to QSettings: kept
    // here so that QSettings never holds a change outside a sync that checked its lock first
    // (QSettings stores held changes on its own, from the event loop and when destroyed).
    QMap<QString, std::optional<QVariant>> m_changes;
    // QSettings holds changes a failed write left.
    bool m_settingsHoldChanges = false;
    // Eats QSettings' own deferred stores and runs sync() instead.
    std::unique_ptr<QObject> m_deferred;
};

} // namespace vessora::platform
