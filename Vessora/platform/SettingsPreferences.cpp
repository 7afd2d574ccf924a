#include "platform/SettingsPreferences.h"

#include "platform/DesktopAppFiles.h"

#include <QFile>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>

#include <atomic>
#include <functional>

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

// Stands in for QSettings' own store from the event loop after a change (which would wait for
// the lock without end): eats it, and has the preferences store their changes once per turn of
// the loop.
class SettingsSyncLater : public QObject {
public:
    explicit SettingsSyncLater(std::function<void()> sync)
        : m_sync(std::move(sync))
    {
    }

    void post()
    {
        if (m_posted)
            return;
        m_posted = true;
        QMetaObject::invokeMethod(this, [this] {
            m_posted = false;
            m_sync();
        }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_sync;
    bool m_posted = false;
};

SettingsSyncLater &syncLaterOf(const std::unique_ptr<QObject> &object)
{
    return static_cast<SettingsSyncLater &>(*object);
}

} // namespace

SettingsPreferences::SettingsPreferences()
    : SettingsPreferences(QString())
{
}

SettingsPreferences::SettingsPreferences(const QString &iniFile)
    : m_settings(iniFile.isEmpty() ? std::make_unique<QSettings>() : std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
    , m_deferred(std::make_unique<SettingsSyncLater>([this] {
        if (!m_changes.isEmpty())
            sync();
    }))
{
    keepPrivate(*m_settings);
    m_settings->installEventFilter(m_deferred.get());
}

SettingsPreferences::~SettingsPreferences()
{
    sync();
}

bool SettingsPreferences::contains(const QString &key) const
{
    if (const auto change = m_changes.constFind(key); change != m_changes.constEnd())
        return change->has_value();
    return m_settings->contains(key);
}

QVariant SettingsPreferences::value(const QString &key) const
{
    if (const auto change = m_changes.constFind(key); change != m_changes.constEnd())
        return change->value_or(QVariant());
    if (!m_settings->contains(key))
        return {};
    return m_settings->value(key);
}

void SettingsPreferences::setValue(const QString &key, const QVariant &value)
{
    m_changes.insert(key, value);
    syncLater();
}

void SettingsPreferences::remove(const QString &key)
{
    m_changes.insert(key, std::nullopt);
    syncLater();
}

void SettingsPreferences::syncLater()
{
    syncLaterOf(m_deferred).post();
}

bool SettingsPreferences::lockAvailable() const
{
    // The lock QSettings takes to write its file. In a folder that is not there yet there is
    // none; QSettings makes the folder.
    const QString path = m_settings->fileName();
    if (!QFileInfo(path).dir().exists())
        return true;
    QLockFile lock(path + QStringLiteral(".lock"));
    return lock.tryLock(kLockWaitMs);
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
    // QSettings takes its lock only to write; reading the file again needs none.
    if ((!m_changes.isEmpty() || m_settingsHoldChanges) && !lockAvailable())
        return false;
    for (auto change = m_changes.cbegin(); change != m_changes.cend(); ++change) {
        if (change.value())
            m_settings->setValue(change.key(), *change.value());
        else
            m_settings->remove(change.key());
    }
    const bool writes = !m_changes.isEmpty() || m_settingsHoldChanges;
    m_changes.clear();
    const std::optional<QByteArray> before = DesktopAppFiles::readWhole(path);
    m_settings->sync();
    m_settingsHoldChanges = writes && m_settings->status() != QSettings::NoError;
    if (m_settings->status() == QSettings::NoError && fileHoldsTheValues()) {
        DesktopAppFiles::syncFolder(QFileInfo(path).absolutePath());
        return true;
    }
    // What QSettings could not store, it holds, and writes at the next sync.
    m_settingsHoldChanges = m_settingsHoldChanges || writes;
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
