#include "platform/SettingsPreferences.h"

#include "platform/DesktopAppFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace vessora::platform {

namespace {

// The settings hold the PIN lock-out, so they are the user's alone like every other file of the
// app: the file is made 0600 (its folder 0700 when made here) before QSettings first writes it,
// and QSettings keeps the mode of the file it replaces. A file an older build left readable to
// others is brought to 0600.
void keepPrivate(const QSettings &settings)
{
    const QString path = settings.fileName();
    if (path.isEmpty() || !DesktopAppFiles::makePrivateFolders(QFileInfo(path).path()))
        return;
    DesktopAppFiles::makePrivateFile(path);
}

} // namespace

SettingsPreferences::SettingsPreferences()
    : m_settings(std::make_unique<QSettings>())
{
    keepPrivate(*m_settings);
}

SettingsPreferences::SettingsPreferences(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
    keepPrivate(*m_settings);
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
