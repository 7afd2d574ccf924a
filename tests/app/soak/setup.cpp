// The whole app driven for a while in a real window: the root over the desktop platform (files
// in a temporary folder, the system keychain of the test session's D-Bus), the journal store
// over a journal of a few months, the clinic facade over its local store, as the app builds
// them. `fixture` makes the app, switches the colour scheme, counts the window's frames and
// collects every warning printed meanwhile, the render thread's included.
#include "core/AppStore.h"
#include "platform/Appearance.h"
#include "support/DesktopAppRun.h"
#include "support/QuickTestSetup.h"
#include "support/WarningWatch.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>

#include <atomic>
#include <memory>

using namespace vessora;

class SoakFixture : public QObject {
    Q_OBJECT
public:
    // Only inside the test command's D-Bus session is there a keychain to write to.
    Q_INVOKABLE bool keychainAvailable() const { return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"); }

    // An onboarded user without a PIN whose journal holds six months of cycles up to a few days
    // ago, some of them with check-ins. Answers the root controller.
    Q_INVOKABLE QObject *makeApp()
    {
        m_app.reset();
        auto app = std::make_unique<App>();
        core::DailyEntry checkIn;
        checkIn.flow = QStringLiteral("Medium");
        checkIn.tags = {QStringLiteral("Cramps"), QStringLiteral("Calm")};
        checkIn.note = QStringLiteral("Walked by the lake");
        app->seedSixMonthsOfCycles(checkIn);
        app->startRoot();
        m_app = std::move(app);
        return m_app->controller.get();
    }

    Q_INVOKABLE void setDark(bool dark) { platform::Appearance::instance()->setDark(dark); }
    Q_INVOKABLE bool dark() const { return platform::Appearance::instance()->dark(); }

    // From now on every warning is kept and the frames of `window` are counted.
    Q_INVOKABLE void watch(QObject *window)
    {
        m_watch = std::make_unique<vessora::testing::WarningWatch>();
        m_window = qobject_cast<QQuickWindow *>(window);
        if (!m_window)
            return;
        QThread *const gui = QThread::currentThread();
        connect(
            m_window, &QQuickWindow::beforeRendering, this,
            [this, gui] { m_renderThread = QThread::currentThread() != gui; }, Qt::DirectConnection);
        // A frame under way when the watch starts has its swap heard but not its rendering:
        // the swap tells the thread as well.
        connect(
            m_window, &QQuickWindow::frameSwapped, this,
            [this, gui] {
                m_renderThread = QThread::currentThread() != gui;
                ++m_frames;
            },
            Qt::DirectConnection);
    }
    Q_INVOKABLE QStringList warnings() const { return m_watch ? m_watch->warnings() : QStringList(); }
    Q_INVOKABLE void clearWarnings()
    {
        if (m_watch)
            m_watch->clear();
    }
    Q_INVOKABLE int frames() const { return m_frames; }
    // How the window draws: with OpenGL, on a thread of its own (the threaded render loop).
    Q_INVOKABLE bool drawsWithOpenGL() const
    {
        return m_window && m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    }
    Q_INVOKABLE bool drawsOnARenderThread() const { return m_renderThread; }

    // The first item named `name` under `root` that is shown (effectively visible, enabled, not
    // empty) with its centre inside the window, or `anywhere` (scrolled out of sight); null when
    // none is.
    Q_INVOKABLE QQuickItem *shown(QQuickItem *root, const QString &name, bool anywhere) const
    {
        if (!root || !root->window())
            return nullptr;
        const QRectF window = anywhere ? QRectF(-1e6, -1e6, 2e6, 2e6) : QRectF(QPointF(0, 0), QSizeF(root->window()->size()));
        return findShown(root, name, window);
    }

    // True when no sheet under `root` moves: each has risen (opened) or is gone. A sheet still
    // rising or falling holds the window's input, so a tap meanwhile goes to it.
    Q_INVOKABLE bool sheetsAtRest(QObject *root) const
    {
        if (!root)
            return false;
        const QList<QObject *> objects = root->findChildren<QObject *>();
        for (const QObject *object : objects) {
            if (!object->inherits("QQuickPopup") || object->metaObject()->indexOfProperty("shown") < 0)
                continue;
            const bool shown = object->property("shown").toBool();
            if (shown ? !object->property("opened").toBool() : object->property("visible").toBool())
                return false;
        }
        return true;
    }

    void reset()
    {
        m_watch.reset();
        m_app.reset();
    }

private:
    static QQuickItem *findShown(QQuickItem *item, const QString &name, const QRectF &window)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return nullptr;
        if (item->objectName() == name && item->isEnabled() && item->width() > 0 && item->height() > 0
            && window.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))))
            return item;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = findShown(child, name, window))
                return found;
        }
        return nullptr;
    }

    using App = vessora::testing::DesktopAppRun;
    std::unique_ptr<App> m_app;
    std::unique_ptr<vessora::testing::WarningWatch> m_watch;
    QQuickWindow *m_window = nullptr;
    std::atomic_int m_frames = 0;
    std::atomic_bool m_renderThread = false;
};

VESSORA_QUICK_TEST_MAIN(app_soak_qml, SoakFixture)

#include "setup.moc"
