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
    void sync() override;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace vessora::platform
