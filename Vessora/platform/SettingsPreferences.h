#pragma once

#include "platform/Preferences.h"

#include <memory>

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
    bool sync() override;

private:
    bool fileHoldsTheValues() const;

    std::unique_ptr<QSettings> m_settings;
};

} // namespace vessora::platform
