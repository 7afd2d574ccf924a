#include "platform/NotifierMode.h"

#include "platform/DesktopNotificationCenter.h"
#include "platform/SystemdUserTimers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vessora::platform {

namespace {

// The notification service may be started by the bus for this call.
constexpr int kNotifyTimeoutMs = 10 * 1000;
// How long the notifier waits for the desktop's notification service, and how often it tries
// (a timer that catches up at login runs before the desktop is there). The unit's start
// timeout is longer than this.
constexpr qint64 kServerWaitMs = 120 * 1000;
constexpr unsigned long kServerRetryMs = 1000;
// The app's pending file holds a few requests; anything much larger is not one of its files.
constexpr qint64 kMaxPendingBytes = 1024 * 1024;

enum NotifierExit { kShown = 0, kBadArguments = 2, kUnknownRequest = 3, kNotShown = 4 };

// The pending file's bytes, when it is a regular file of a sane size. Opening never blocks (a
// FIFO put in its place) and follows no symbolic link; nothing is read past the limit.
std::optional<QByteArray> readPendingFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxPendingBytes)
        return std::nullopt;
    QByteArray bytes(kMaxPendingBytes + 1, Qt::Uninitialized);
    qsizetype held = 0;
    while (held < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + held, size_t(bytes.size() - held));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        held += n;
    }
    if (held > kMaxPendingBytes)
        return std::nullopt; // it grew while being read
    bytes.truncate(held);
    return bytes;
}

// Leaves the record that a one-shot request was shown beside the pending file (owner-only).
void recordShown(const QString &folder, const NotificationRequest &request)
{
    const QByteArray path = QFile::encodeName(folder + u'/' + DesktopNotificationCenter::shownRecordName(request.id));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray record = DesktopNotificationCenter::shownRecord(request);
    [[maybe_unused]] const ssize_t written = ::write(fd, record.constData(), size_t(record.size()));
    ::close(fd);
}

// Shows the request, waiting for the notification service to come up.
bool showWhenServerIsThere(const NotificationRequest &request)
{
    const QString connection = QStringLiteral("vessora-notifier");
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection);
            if (bus.isConnected()) {
                const QDBusMessage reply = bus.call(DesktopNotificationCenter::notifyCall(request), QDBus::Block, kNotifyTimeoutMs);
                if (reply.type() == QDBusMessage::ReplyMessage)
                    return true;
            }
        }
        QDBusConnection::disconnectFromBus(connection);
        if (waited.elapsed() + qint64(kServerRetryMs) > kServerWaitMs)
            return false;
        QThread::msleep(kServerRetryMs);
    }
}

} // namespace

bool isNotifierArgument(const QString &id)
{
    if (id.isEmpty() || id.size() > 512)
        return false;
    for (const QChar c : id) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return id.isValidUtf16();
}

std::optional<int> runNotifierMode(int &argc, char **argv, const QString &organization, const QString &application)
{
    const QByteArray notifierSwitch = SystemdUserTimers::kNotifierSwitch.toLatin1();
    if (argc < 2 || std::strcmp(argv[1], notifierSwitch.constData()) != 0)
        return std::nullopt;
    if (argc != 3)
        return kBadArguments;
    const QString id = QString::fromUtf8(argv[2]);
    if (!isNotifierArgument(id) || id.toUtf8() != QByteArray(argv[2]))
        return kBadArguments;

    // The app's names locate its files and settings, as in the app itself.
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);

    // Only read: the running app may be replacing the file right now, so this neither goes
    // through the app's files (their first touch removes a write's temporary file) nor locks.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/'
        + DesktopNotificationCenter::kFolder;
    const std::optional<QByteArray> pending = readPendingFile(folder + u'/' + DesktopNotificationCenter::kFileName);
    if (!pending)
        return kUnknownRequest;
    const std::optional<NotificationRequest> request = DesktopNotificationCenter::findPending(*pending, id);
    if (!request)
        return kUnknownRequest;
    // Without consent a due request passes silently, as in the app. The settings are only
    // read: nothing is created where there are none.
    const QSettings settings;
    if (settings.value(DesktopNotificationCenter::kAuthorizationKey).toString() != u"authorized")
        return kShown;

    if (!showWhenServerIsThere(*request))
        return kNotShown;
    if (request->repeat == NotificationRequest::Repeat::Once)
        recordShown(folder, *request);
    return kShown;
}

} // namespace vessora::platform
