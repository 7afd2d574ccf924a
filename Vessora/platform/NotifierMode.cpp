#include "platform/NotifierMode.h"

#include "platform/DesktopAppFiles.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/SettingsPreferences.h"
#include "platform/SystemdUserTimers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStandardPaths>

#include <cstring>

namespace vessora::platform {

namespace {

// The notification service may be started by the bus for this call.
constexpr int kNotifyTimeoutMs = 10 * 1000;

enum NotifierExit { kShown = 0, kBadArguments = 2, kUnknownRequest = 3, kNotShown = 4 };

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
    const std::optional<QByteArray> pending = DesktopAppFiles::readWhole(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + DesktopNotificationCenter::kFolder
        + u'/' + DesktopNotificationCenter::kFileName);
    if (!pending)
        return kUnknownRequest;
    const std::optional<NotificationRequest> request = DesktopNotificationCenter::findPending(*pending, id);
    if (!request)
        return kUnknownRequest;
    // Without consent a due request passes silently, as in the app.
    const SettingsPreferences preferences;
    if (preferences.value(DesktopNotificationCenter::kAuthorizationKey).toString() != u"authorized")
        return kShown;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return kNotShown;
    const QDBusMessage reply = bus.call(DesktopNotificationCenter::notifyCall(*request), QDBus::Block, kNotifyTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage ? kShown : kNotShown;
}

} // namespace vessora::platform
