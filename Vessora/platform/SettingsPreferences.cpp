#include "platform/SettingsPreferences.h"

#include <QSettings>

namespace vessora::platform {

SettingsPreferences::SettingsPreferences()
    : m_settings(std::make_unique<QSettings>())
{
}

SettingsPreferences::SettingsPreferences(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsPreferences::~SettingsPreferences()
{
    m_settings->sync();
}

bool SettingsPreferences::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QVariant SettingsPreferences::value(const QString &key) const
{
    if (!m_settings->contains(key))
        return {};
    return m_settings->value(key);
}

void SettingsPreferences::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

void SettingsPreferences::remove(const QString &key)
{
    m_settings->remove(key);
}

void SettingsPreferences::sync()
{
    m_settings->sync();
}

} // namespace vessora::platform
