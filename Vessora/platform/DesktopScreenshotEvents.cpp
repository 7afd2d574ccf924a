#include "platform/DesktopScreenshotEvents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QWindow>

namespace vessora::platform {

namespace {

const QString kScreenshotsFolder = QStringLiteral("Screenshots");

QString cleanPath(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

DesktopScreenshotEvents::DesktopScreenshotEvents(QObject *parent)
    : ScreenshotEvents(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DesktopScreenshotEvents::folderChanged);
    // The window system tells when another program's window takes the focus and when it comes back.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setAppFocused(state == Qt::ApplicationActive); });
    }
}

QStringList DesktopScreenshotEvents::defaultFolders()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        return {};
    return {pictures, pictures + u'/' + kScreenshotsFolder};
}

void DesktopScreenshotEvents::watchFolders(const QStringList &folders, std::function<bool()> isActive)
{
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_known.clear();
    m_folders.clear();
    for (const QString &folder : folders)
        m_folders.append(cleanPath(folder));
    m_isActive = std::move(isActive);
    watchExisting(true);
}

bool DesktopScreenshotEvents::isScreenshotImage(const QString &folder, const QString &fileName)
{
    if (fileName.startsWith(u'.'))
        return false;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    static const QSet<QString> images{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("webp"), QStringLiteral("bmp")};
    if (!images.contains(suffix))
        return false;
    // The screenshot folder holds only screenshots; elsewhere the desktop's own name tells.
    return QFileInfo(folder).fileName() == kScreenshotsFolder
           || fileName.startsWith(QStringLiteral("Screenshot"), Qt::CaseInsensitive);
}

QSet<QString> DesktopScreenshotEvents::imagesIn(const QString &folder)
{
    QSet<QString> images;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (isScreenshotImage(folder, name))
            images.insert(name);
    }
    return images;
}

void DesktopScreenshotEvents::watchExisting(bool starting)
{
    // A folder that does not exist yet is picked up when it appears in a watched parent. What a
    // folder holds when the watch starts is old; a folder that appears later is new with all it
    // holds.
    for (const QString &folder : std::as_const(m_folders)) {
        if (m_known.contains(folder) || !QFileInfo(folder).isDir())
            continue;
        m_known.insert(folder, starting ? imagesIn(folder) : QSet<QString>());
        m_watcher.addPath(folder);
    }
}

void DesktopScreenshotEvents::folderChanged()
{
    watchExisting(false);
    bool fresh = false;
    for (auto it = m_known.begin(); it != m_known.end();) {
        if (!QFileInfo(it.key()).isDir()) {
            // Gone: watched again when it comes back.
            m_watcher.removePath(it.key());
            it = m_known.erase(it);
            continue;
        }
        QSet<QString> images = imagesIn(it.key());
        fresh = fresh || !QSet<QString>(images).subtract(it.value()).isEmpty();
        it.value() = std::move(images);
        ++it;
    }
    // Images that arrive while the app is not active are remembered as seen, never reported later.
    if (fresh && m_isActive && m_isActive())
        emit screenshotTaken();
}

bool DesktopScreenshotEvents::eventFilter(QObject *watched, QEvent *event)
{
    // Every key event passes the application filter once per receiver; the window's copy counts.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow *>(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Print && !key->isAutoRepeat())
            emit screenshotTaken();
    }
    return false;
}

} // namespace vessora::platform

#include "moc_DesktopScreenshotEvents.cpp"
