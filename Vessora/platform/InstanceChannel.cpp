#include "platform/InstanceChannel.h"

#include "platform/DesktopAppFiles.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcVessoraInstance, "vessora.instance", QtWarningMsg)

namespace vessora::platform {

namespace {

constexpr char kActivateRequest[] = "activate\n";
constexpr char kActivateReply[] = "ok\n";
constexpr int kInstanceConnectWaitMs = 1500;
// A local socket's path must fit in sockaddr_un's 108 bytes, its end included.
constexpr int kInstanceSocketPathMax = 107;

// A folder only this user can enter: a real folder (not a link) of this user's own that no one
// else may search or write. With `create`, one that is missing is made (mode 0700) first; one
// that is there is never changed.
bool isPrivateSocketFolder(const QString &path, bool create)
{
    const QByteArray name = QFile::encodeName(path);
    if (create)
        ::mkdir(name.constData(), S_IRWXU);
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
           && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Where the channel's socket lives: a folder of this user's alone, so no other user can take its
// name first or answer in its place. The session's runtime folder when it is such a folder; else
// one of the user's own in the temporary folder, then in the user's cache (a name in the shared
// temporary folder another user may have made first). Empty when none can be had.
QString instanceSocketFolder(qsizetype nameLength)
{
    const auto fits = [nameLength](const QString &folder) {
        return QFile::encodeName(folder).size() + 1 + nameLength <= kInstanceSocketPathMax;
    };
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && fits(runtime) && isPrivateSocketFolder(runtime, false))
        return QDir::cleanPath(runtime);
    const QString user = QString::number(::geteuid());
    const QStringList candidates{
        QDir(QDir::tempPath()).filePath(QStringLiteral("vessora-") + user),
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).filePath(QStringLiteral("vessora-sockets")),
    };
    for (const QString &folder : candidates) {
        if (QDir::isAbsolutePath(folder) && fits(folder) && DesktopAppFiles::makePrivateFolders(QFileInfo(folder).path())
            && isPrivateSocketFolder(folder, true))
            return folder;
    }
    qCWarning(lcVessoraInstance) << "no private folder for the instance channel";
    return {};
}

// The data folder as the names made after it know it (the channel's, the lock of its path): its
// path with the links on the way resolved. While the folder is there that is its own canonical
// path; once it is gone (moved away under its run, or not made yet) it is the canonical path of
// the nearest folder above it that is there, with the rest of the path after it. So every
// spelling of one folder (a home reached through a link, or not) gives one name, a folder keeps
// the name its run took when it is moved away, and a later start by any spelling finds that run.
QString instanceFolderName(const QString &dataFolder)
{
    QString at = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    QStringList rest;
    for (;;) {
        const QString canonical = QFileInfo(at).canonicalFilePath();
        if (!canonical.isEmpty()) {
            rest.prepend(canonical);
            return QDir::cleanPath(rest.join(QLatin1Char('/')));
        }
        const QFileInfo info(at);
        const QString above = info.path();
        if (above == at)
            return QDir::cleanPath(dataFolder);
        rest.prepend(info.fileName());
        at = above;
    }
}

QString instanceWindowState(const QWindow *window)
{
    const Qt::WindowStates states = window->windowStates();
    return QStringLiteral("visible %1, minimised %2, active %3")
        .arg(window->isVisible() ? QStringLiteral("yes") : QStringLiteral("no"),
             states.testFlag(Qt::WindowMinimized) ? QStringLiteral("yes") : QStringLiteral("no"),
             window->isActive() ? QStringLiteral("yes") : QStringLiteral("no"));
}

} // namespace

InstanceChannel::InstanceChannel(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_path(socketPath(dataFolder))
{
    // Only this user may connect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceChannel::accept);
}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::privateFolder(qsizetype nameLength)
{
    return instanceSocketFolder(nameLength);
}

QString InstanceChannel::folderName(const QString &dataFolder)
{
    return instanceFolderName(dataFolder);
}

QString InstanceChannel::socketPath(const QString &dataFolder)
{
    // The desktop this run shows on: another login session has another display.
    const QString desktop = qEnvironmentVariable("WAYLAND_DISPLAY") + QLatin1Char('\n') + qEnvironmentVariable("DISPLAY");
    const QByteArray key = QCryptographicHash::hash(
        instanceFolderName(dataFolder).toUtf8() + '\0' + desktop.toUtf8(), QCryptographicHash::Sha256);
    const QString name = QStringLiteral("vessora-") + QString::fromLatin1(key.left(12).toHex());
    const QString folder = instanceSocketFolder(name.size());
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

bool InstanceChannel::listen()
{
    if (m_server.isListening())
        return true;
    if (m_path.isEmpty()) {
        qCWarning(lcVessoraInstance) << "cannot listen for later starts: no private folder for the channel";
        return false;
    }
    // Whoever holds the data folder owns its socket: one a killed run left behind goes.
    QLocalServer::removeServer(m_path);
    if (!m_server.listen(m_path)) {
        qCWarning(lcVessoraInstance) << "cannot listen for later starts:" << m_server.errorString();
        return false;
    }
    qCInfo(lcVessoraInstance) << "holding the data folder, listening for later starts";
    return true;
}

void InstanceChannel::bringToFrontOnRequest(QWindow *window)
{
    m_window = window;
    if (window)
        qCInfo(lcVessoraInstance) << "window ready:" << qPrintable(instanceWindowState(window));
}

void InstanceChannel::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // Nothing a later start sends is this long.
                if (socket->bytesAvailable() > 64)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(64);
            if (line != kActivateRequest) {
                socket->disconnectFromServer();
                return;
            }
            if (m_window) {
                qCInfo(lcVessoraInstance) << "a later start asked for the front; window"
                                          << qPrintable(instanceWindowState(m_window));
                bringToFront(m_window);
            } else {
                qCInfo(lcVessoraInstance) << "a later start asked for the front before the window was made";
            }
            socket->write(kActivateReply);
            socket->flush();
            socket->disconnectFromServer();
            emit activationRequested();
        });
    }
}

void InstanceChannel::bringToFront(QWindow *window)
{
    if (!window)
        return;
    if (window->windowStates().testFlag(Qt::WindowMinimized))
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    if (!window->isVisible())
        window->setVisible(true);
    window->raise();
    window->requestActivate();
    if (!lcVessoraInstance().isInfoEnabled())
        return;
    // Activation arrives from the window system later; tell the window's state once it has.
    QPointer<QWindow> target(window);
    auto report = [target] {
        if (target)
            qCInfo(lcVessoraInstance) << "brought to the front:" << qPrintable(instanceWindowState(target));
    };
    if (window->isActive()) {
        report();
        return;
    }
    auto *settle = new QTimer(window);
    settle->setSingleShot(true);
    QObject::connect(window, &QWindow::activeChanged, settle, [settle] { settle->start(0); });
    QObject::connect(settle, &QTimer::timeout, settle, [report, settle] {
        report();
        settle->deleteLater();
    });
    settle->start(2000);
}

bool InstanceChannel::askToActivate(const QString &dataFolder, std::chrono::milliseconds timeout)
{
    const QString path = socketPath(dataFolder);
    if (path.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeout);
    // The running app listens right after taking the lock, so it may be a moment away from
    // listening; a channel still missing after that is another desktop's.
    const QDeadlineTimer connectDeadline(std::min(timeout, std::chrono::milliseconds(kInstanceConnectWaitMs)));
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(path);
        if (socket.waitForConnected(int(std::max<qint64>(connectDeadline.remainingTime(), 0))))
            break;
        if (connectDeadline.hasExpired()) {
            qCInfo(lcVessoraInstance) << "the data folder is held by a run this desktop cannot reach";
            return false;
        }
        QThread::msleep(50);
    }
    socket.write(kActivateRequest);
    if (!socket.waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 1))))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
        reply += socket.readAll();
    }
    if (reply != kActivateReply) {
        qCInfo(lcVessoraInstance) << "the run holding the data folder did not answer";
        return false;
    }
    return true;
}

} // namespace vessora::platform

#include "moc_InstanceChannel.cpp"
