#include "platform/SettingsPreferences.h"

#include "platform/DesktopAppFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>

#include <atomic>

#include <fcntl.h>
#include <unistd.h>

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

// Equal as stored: a number or a flag comes back from the file as its text.
bool sameStoredValue(const QVariant &held, const QVariant &stored)
{
    if (held.metaType() == stored.metaType())
        return held == stored;
    return held.toString() == stored.toString();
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
    sync();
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

bool SettingsPreferences::fileHoldsTheValues() const
{
    // Parsed by QSettings itself, but under another name for the same file: settings objects on
    // one path share what was parsed, and would answer from memory. The name changes from one
    // look to the next (a descriptor number taken in turn from a range), since QSettings keeps
    // the last files it parsed and would take a file of the same size and time for the same.
    // Only this file's own values count, not those of the system-wide or organisation-wide files
    // QSettings falls back on.
    const bool fallbacks = m_settings->fallbacksEnabled();
    m_settings->setFallbacksEnabled(false);
    const auto restoreFallbacks = qScopeGuard([&] { m_settings->setFallbacksEnabled(fallbacks); });
    const QStringList keys = m_settings->allKeys();
    const int opened = ::open(QFile::encodeName(m_settings->fileName()).constData(), O_RDONLY | O_CLOEXEC);
    if (opened < 0)
        return keys.isEmpty();
    static std::atomic<int> turn{0};
    int fd = ::fcntl(opened, F_DUPFD_CLOEXEC, 300 + turn.fetch_add(1) % 600);
    if (fd < 0)
        fd = opened;
    else
        ::close(opened);
    bool same = false;
    {
        QSettings stored(QStringLiteral("/proc/self/fd/%1").arg(fd), m_settings->format());
        stored.setFallbacksEnabled(false);
        same = stored.status() == QSettings::NoError && stored.allKeys().size() == keys.size();
        for (const QString &key : keys) {
            if (!same)
                break;
            same = stored.contains(key) && sameStoredValue(m_settings->value(key), stored.value(key));
        }
    }
    ::close(fd);
    return same;
}

bool SettingsPreferences::sync()
{
    const QString path = m_settings->fileName();
    const std::optional<QByteArray> before = DesktopAppFiles::readWhole(path);
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError && fileHoldsTheValues()) {
        DesktopAppFiles::syncFolder(QFileInfo(path).absolutePath());
        return true;
    }
    // Put back what the file held, so the values stored before stay stored; QSettings sees the
    // file change and reads it again at its next sync.
    if (DesktopAppFiles::readWhole(path) != before) {
        if (!before) {
            QFile::remove(path);
        } else {
            QSaveFile file(path);
            file.setDirectWriteFallback(false);
            if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                DesktopAppFiles::commitWhole(file, *before);
        }
    }
    return false;
}

} // namespace vessora::platform
