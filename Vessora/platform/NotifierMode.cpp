#include "platform/NotifierMode.h"

#include "platform/DataFileRead.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/SettingsPreferences.h"
#include "platform/ShownRecord.h"
#include "platform/SystemdUserTimers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace vessora::platform {

namespace {

constexpr int kNotifyTimeoutMs = DesktopNotificationCenter::kNotifyTimeoutMs;
// How long the notifier waits for the desktop's notification service, and how often it tries
// (a timer that catches up at login runs before the desktop is there). The unit's start
// timeout is longer than this.
constexpr qint64 kServerWaitMs = 120 * 1000;
constexpr unsigned long kServerRetryMs = 1000;

// Nothing due now, or shown already, is not an error: the service is not run again for it.
enum NotifierExit { kShown = 0, kNothingDue = 0, kBadArguments = 2, kUnknownRequest = 3, kNotShown = 4 };

// Set by SIGTERM (the manager stops the service: a logout, the app replacing the timer): the
// notifier stops waiting for the notification service and gives its claim back.
volatile std::sig_atomic_t notifierTerminated = 0;

void onNotifierTerminate(int)
{
    notifierTerminated = 1;
}

// Shows the request, waiting for the notification service to come up: true once the service
// took it, or once the call that shows it has left for the service (a service that stalls shows
// it when it recovers). The record says it was shown from the moment the call leaves, and holds
// this notifier's claim again when the service refused it.
bool showWhenServerIsThere(const NotificationRequest &request, ShownRecord &record)
{
    const QString connection = QStringLiteral("vessora-notifier");
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection);
            const QDBusMessage capabilities = bus.isConnected()
                ? bus.call(DesktopNotificationCenter::capabilitiesCall(), QDBus::Block, kNotifyTimeoutMs)
                : QDBusMessage();
            // Nothing is sent while there is no service to take it.
            if (bus.isConnected() && !DesktopNotificationCenter::serviceAbsent(capabilities)) {
                QDBusPendingCall call = bus.asyncCall(
                    DesktopNotificationCenter::notifyCall(request, 0, DesktopNotificationCenter::readsBodyMarkup(capabilities)),
                    kNotifyTimeoutMs);
                record.sent();
                call.waitForFinished();
                if (DesktopNotificationCenter::notifyOutcome(call.reply()) != DesktopNotificationCenter::NotifyOutcome::NotTaken)
                    return true;
                record.unsent();
            }
        }
        QDBusConnection::disconnectFromBus(connection);
        if (notifierTerminated || waited.elapsed() + qint64(kServerRetryMs) > kServerWaitMs)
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
    // Read by the app's own rule: a regular file of a sane size, itself or where a link leads.
    // Opening it never waits (a FIFO put in its place), and nothing is read past the bound.
    const DataFileRead pending = readDataFile(folder + u'/' + DesktopNotificationCenter::kFileName,
                                              DesktopNotificationCenter::kMaxFileBytes, DataFileLinks::Follow);
    if (!pending.ok())
        return kUnknownRequest;
    const std::optional<DesktopNotificationCenter::PendingNotification> pendingRequest =
        DesktopNotificationCenter::findPendingNotification(pending.bytes, id);
    if (!pendingRequest)
        return kUnknownRequest;
    const NotificationRequest &request = pendingRequest->request;
    // Without consent a due request passes silently, as in the app; so does one whose consent
    // cannot be read (the settings file is not one QSettings could read safely). The settings
    // are only read: nothing is created where there are none.
    const std::optional<QVariantMap> settings = SettingsPreferences::readFile(SettingsPreferences::defaultFile());
    if (!settings || settings->value(DesktopNotificationCenter::kAuthorizationKey).toString() != u"authorized")
        return kShown;

    // Only an occurrence due now, and only once, whoever shows it: a timer left from before the
    // request changed, or one the manager runs at once when it is started again, shows nothing;
    // one that runs late (the machine slept, the manager was held) shows it then.
    const std::optional<QDate> day =
        DesktopNotificationCenter::occurrenceDue(request, pendingRequest->since, QDateTime::currentDateTime());
    if (!day)
        return kNothingDue;
    struct sigaction terminate {};
    terminate.sa_handler = onNotifierTerminate;
    sigemptyset(&terminate.sa_mask);
    ::sigaction(SIGTERM, &terminate, nullptr);
    // Claimed before it shows, so the app or another notifier never shows it beside this one.
    ShownRecord record(folder, DesktopNotificationCenter::shownRecordName(request.id), ShownRecord::directAccess());
    const ShownRecord::Claim claim = record.claim(DesktopNotificationCenter::shownRecord(request, *day));
    if (claim == ShownRecord::Claim::ShownAlready || claim == ShownRecord::Claim::BeingShown)
        return kNothingDue;
    // A record that cannot be written leaves nobody able to tell: it shows all the same.
    if (!showWhenServerIsThere(request, record)) {
        record.giveBack();
        return kNotShown;
    }
    return kShown;
}

} // namespace vessora::platform
