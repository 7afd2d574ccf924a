#include "platform/SettingsPreferences.h"

#include "platform/DataFileRead.h"
#include "platform/DesktopAppFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcVessoraSettings, "vessora.settings", QtWarningMsg)

namespace vessora::platform {

namespace {

// Equal as stored: a number or a flag comes back from the file as its text.
bool sameStoredValue(const QVariant &held, const QVariant &stored)
{
    if (held.metaType() == stored.metaType())
        return held == stored;
    return held.toString() == stored.toString();
}

bool sameStoredValues(const QVariantMap &held, const QVariantMap &stored)
{
    if (held.size() != stored.size())
        return false;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        const auto found = stored.constFind(it.key());
        if (found == stored.cend() || !sameStoredValue(it.value(), found.value()))
            return false;
    }
    return true;
}

bool writeAllTo(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, next, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        next += n;
        left -= n;
    }
    return true;
}

// The values of the INI text, as QSettings reads them. QSettings reads only files, and keeps the
// last files it parsed by name, size and time: the text goes to a file in memory (never on a
// disk), named through its descriptor, with a time of its own, so no parse is ever taken for
// another.
std::optional<QVariantMap> parseSettings(const QByteArray &bytes)
{
    const int fd = ::memfd_create("vessora-settings", MFD_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    if (!writeAllTo(fd, bytes))
        return std::nullopt;
    static std::atomic<qint64> parses{0};
    const timespec unique{1'000'000'000 + parses.fetch_add(1), 0};
    const timespec times[2] = {unique, unique};
    if (::futimens(fd, times) != 0)
        return std::nullopt;
    QVariantMap values;
    {
        QSettings parsed(QStringLiteral("/proc/self/fd/%1").arg(fd), QSettings::IniFormat);
        if (parsed.status() == QSettings::AccessError)
            return std::nullopt;
        // A line QSettings cannot make sense of (FormatError) is left out, as QSettings itself
        // leaves it out of what it reads and writes back.
        const QStringList keys = parsed.allKeys();
        for (const QString &key : keys)
            values.insert(key, parsed.value(key));
    }
    return values;
}

// Stands in for QSettings' own store from the event loop after a change: has the preferences
// store their changes once per turn of the loop.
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

private:
    std::function<void()> m_sync;
    bool m_posted = false;
};

SettingsSyncLater &syncLaterOf(const std::unique_ptr<QObject> &object)
{
    return static_cast<SettingsSyncLater &>(*object);
}

} // namespace

QString SettingsPreferences::defaultFile()
{
    // QSettings' own place for the application's user settings in its native format (an INI
    // file named .conf on this system).
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty())
        organization = QStringLiteral("Unknown Organization");
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        application = organization;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + organization + u'/'
        + application + QStringLiteral(".conf");
}

std::optional<QVariantMap> SettingsPreferences::readFile(const QString &path, QString *why)
{
    DataFileRead file = readDataFile(path, kMaxFileBytes);
    if (file.state == DataFileState::Missing)
        return QVariantMap();
    if (!file.ok()) {
        if (why)
            *why = describeDataFile(path, file, kMaxFileBytes);
        return std::nullopt;
    }
    std::optional<QVariantMap> values = parseSettings(file.bytes);
    if (!values && why)
        *why = QStringLiteral("%1 could not be parsed").arg(path);
    return values;
}

SettingsPreferences::SettingsPreferences()
    : SettingsPreferences(QString())
{
}

SettingsPreferences::SettingsPreferences(const QString &iniFile)
    : m_path(QDir::cleanPath(QFileInfo(iniFile.isEmpty() ? defaultFile() : iniFile).absoluteFilePath()))
    , m_deferred(std::make_unique<SettingsSyncLater>([this] {
        if (!m_changes.isEmpty())
            sync();
    }))
{
    // The settings hold the PIN lock-out, so they are the user's alone like every other file of
    // the app: the folder is made 0700, the file 0600 before anything is written to it, and a
    // file an older build left readable to others is brought to 0600. Anything else in its place
    // is left as it is.
    if (DesktopAppFiles::makePrivateFolders(QFileInfo(m_path).path())) {
        const DataFileState state = checkDataFile(m_path, kMaxFileBytes).state;
        if (state == DataFileState::Missing || state == DataFileState::Regular)
            DesktopAppFiles::makePrivateFile(m_path);
    }
    reread();
}

SettingsPreferences::~SettingsPreferences()
{
    sync();
}

bool SettingsPreferences::contains(const QString &key) const
{
    if (const auto change = m_changes.constFind(key); change != m_changes.constEnd())
        return change->has_value();
    return m_stored.contains(key);
}

QVariant SettingsPreferences::value(const QString &key) const
{
    if (const auto change = m_changes.constFind(key); change != m_changes.constEnd())
        return change->value_or(QVariant());
    return m_stored.value(key);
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

SettingsPreferences::FileStamp SettingsPreferences::stampOf(const QString &path)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.present = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    stamp.changed = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return stamp;
}

bool SettingsPreferences::reread()
{
    const FileStamp stamp = stampOf(m_path);
    if (!m_unread && stamp.present && stamp == m_storedStamp)
        return true;
    QString why;
    std::optional<QVariantMap> values = readFile(m_path, &why);
    if (!values) {
        if (!m_unread)
            qCWarning(lcVessoraSettings).noquote() << "settings not read, and not written over:" << why;
        m_unread = true;
        m_stored.clear();
        return false;
    }
    m_unread = false;
    m_stored = std::move(*values);
    m_storedStamp = stamp;
    return true;
}

bool SettingsPreferences::sync()
{
    if (m_changes.isEmpty())
        return reread();
    return store();
}

bool SettingsPreferences::store()
{
    // A link is followed: the file it leads to is replaced, the link stays (as the app's files).
    const QFileInfo info(m_path);
    const QString target = info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : m_path;
    const QString folder = QFileInfo(target).path();
    if (!DesktopAppFiles::makePrivateFolders(folder))
        return false;
    // The lock QSettings takes to write the file, so a store never crosses another program's
    // QSettings writing it. Held, within a bounded wait, until the new file is in place.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return false;
    // What a store killed halfway left beside the file (the lock is held: no store is under way).
    DesktopAppFiles(folder).removeWriteLeftovers(target);

    // The file as it is now: another program's values stay. One that cannot be read is not
    // written over.
    const DataFileRead current = readDataFile(target, kMaxFileBytes);
    if (!current.ok() && current.state != DataFileState::Missing) {
        if (!m_unread)
            qCWarning(lcVessoraSettings).noquote()
                << "settings not written over:" << describeDataFile(target, current, kMaxFileBytes);
        m_unread = true;
        return false;
    }
    std::optional<QVariantMap> expected = parseSettings(current.bytes);
    if (!expected)
        return false;
    for (auto change = m_changes.cbegin(); change != m_changes.cend(); ++change) {
        if (change.value())
            expected->insert(change.key(), *change.value());
        else
            expected->remove(change.key());
    }

    // The copy, made 0600 beside the file ("<name>.vessora-write-" and six letters, as the app's
    // own writes), starts as the file and takes the changes through QSettings, whose own lock is
    // the copy's (a name no one else knows).
    QByteArray scratch = QFile::encodeName(target) + ".vessora-write-XXXXXX";
    int fd;
    do {
        fd = ::mkostemp(scratch.data(), O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const QString scratchPath = QFile::decodeName(scratch);
    auto removeScratch = qScopeGuard([&scratch] { ::unlink(scratch.constData()); });
    const bool seeded = (::fchmod(fd, S_IRUSR | S_IWUSR) == 0) && writeAllTo(fd, current.bytes);
    ::close(fd);
    if (!seeded)
        return false;
    {
        QSettings copy(scratchPath, QSettings::IniFormat);
        for (auto change = m_changes.cbegin(); change != m_changes.cend(); ++change) {
            if (change.value())
                copy.setValue(change.key(), *change.value());
            else
                copy.remove(change.key());
        }
        copy.sync();
    }
    // QSettings writes through a buffered QSaveFile and answers success when a full disk cut the
    // file short: the copy is read back, and replaces the file only when it holds every value.
    const std::optional<QVariantMap> written = readFile(scratchPath);
    if (!written || !sameStoredValues(*expected, *written))
        return false;
    // QSaveFile synced the copy's bytes before it named it; once renamed over the file, the
    // folder is synced too: a power cut leaves the old file or the new one.
    if (::rename(scratch.constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    removeScratch.dismiss();
    DesktopAppFiles::syncFolder(folder);

    // Stored: the file holds the values as set (QSettings too answers them as set until the file
    // is read again).
    m_stored = std::move(*expected);
    m_storedStamp = stampOf(m_path);
    m_unread = false;
    m_changes.clear();
    return true;
}

} // namespace vessora::platform
