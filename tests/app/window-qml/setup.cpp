// The real app in a real window, driven as the window system drives it: the root over the
// desktop platform (files in a temporary folder, the system keychain of the test session's
// D-Bus) with an onboarded journal of a few months and the app's report coordinator, and the
// pointer's moves, clicks and wheel turns and the keys handed to the window itself (not to an
// item), so they take the way the desktop's do: through the window's delivery, the overlay of
// the open popups and everything on top of the content.
#include "core/AppStore.h"
#include "reports/ReportConfig.h"
#include "reports/ReportManager.h"
#include "support/DesktopAppRun.h"
#include "support/QuickTestSetup.h"

#include <QAccessible>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSGRendererInterface>
#include <QThread>
#include <qpa/qwindowsysteminterface.h>

#include <atomic>
#include <memory>

using namespace vessora;

class RealWindowFixture : public QObject {
    Q_OBJECT
public:
    // Only inside the test command's D-Bus session is there a keychain to write to.
    Q_INVOKABLE bool keychainAvailable() const { return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"); }

    // An onboarded user without a PIN whose journal holds six months of cycles, some days with
    // check-ins, and today `todayNote` and `todayTags` when they are given. Answers the root
    // controller.
    Q_INVOKABLE QObject *makeApp(const QString &todayNote = QString(), const QStringList &todayTags = {})
    {
        m_reports.reset();
        m_app.reset();
        auto app = std::make_unique<App>();
        core::DailyEntry checkIn;
        checkIn.flow = QStringLiteral("Medium");
        checkIn.tags = {QStringLiteral("Cramps")};
        app->seedSixMonthsOfCycles(checkIn, todayNote, core::TagSet(todayTags.begin(), todayTags.end()));
        app->startRoot();
        m_reports = std::make_unique<reports::ReportManager>(app->facilities, reports::ReportConfig::builtIn());
        m_reports->followNavigator(app->navigator.get());
        QQmlEngine::setObjectOwnership(m_reports.get(), QQmlEngine::CppOwnership);
        m_app = std::move(app);
        return m_app->controller.get();
    }

    // From now on it is known whether `window` draws on a render thread of its own.
    Q_INVOKABLE void watch(QObject *window)
    {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (!quickWindow)
            return;
        m_window = quickWindow;
        QThread *const gui = QThread::currentThread();
        connect(
            quickWindow, &QQuickWindow::beforeRendering, this,
            [this, gui] { m_renderThread = QThread::currentThread() != gui; }, Qt::DirectConnection);
    }
    Q_INVOKABLE bool drawsWithOpenGL() const
    {
        return m_window && m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    }
    Q_INVOKABLE bool drawsOnARenderThread() const { return m_renderThread; }

    // The pointer moved over the point (x, y) of `item`, then `notches` turns of a mouse wheel
    // there (positive: away from the user, as a wheel scrolls up; `sideways` for a tilt), with
    // the keyboard `modifiers`; all handed to the window as the window system hands them on.
    Q_INVOKABLE void wheel(QQuickItem *item, qreal x, qreal y, int notches, bool sideways = false, int modifiers = 0)
    {
        QQuickWindow *const window = item ? item->window() : nullptr;
        if (!window)
            return;
        const QPointF local = item->mapToScene(QPointF(x, y));
        const QPointF global = window->mapToGlobal(local);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QWindowSystemInterface::handleMouseEvent(window, nextTime(), local, global, Qt::NoButton, Qt::NoButton,
                                                 QEvent::MouseMove, mods);
        QWindowSystemInterface::flushWindowSystemEvents();
        const int step = notches > 0 ? 120 : -120;
        for (int i = 0; i < std::abs(notches); ++i) {
            const QPoint angle = sideways ? QPoint(step, 0) : QPoint(0, step);
            QWindowSystemInterface::handleWheelEvent(window, nextTime(), local, global, QPoint(), angle, mods);
            QWindowSystemInterface::flushWindowSystemEvents();
        }
    }
    // A click of the left button at the middle of `item`, as the window system reports one.
    Q_INVOKABLE void click(QQuickItem *item)
    {
        QQuickWindow *const window = item ? item->window() : nullptr;
        if (!window)
            return;
        const QPointF local = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPointF global = window->mapToGlobal(local);
        QWindowSystemInterface::handleMouseEvent(window, nextTime(), local, global, Qt::NoButton, Qt::NoButton,
                                                 QEvent::MouseMove);
        QWindowSystemInterface::handleMouseEvent(window, nextTime(), local, global, Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(window, nextTime(), local, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    // A two-finger swipe on a touchpad over (x, y) of `item`, as the X server reports one: a run of
    // small wheel turns, `dx` and `dy` in all in the wheel's units (120 a notch; negative: the
    // fingers move left or up).
    Q_INVOKABLE void swipe(QQuickItem *item, qreal x, qreal y, int dx, int dy)
    {
        QQuickWindow *const window = item ? item->window() : nullptr;
        if (!window)
            return;
        const QPointF local = item->mapToScene(QPointF(x, y));
        const QPointF global = window->mapToGlobal(local);
        QWindowSystemInterface::handleMouseEvent(window, nextTime(), local, global, Qt::NoButton, Qt::NoButton,
                                                 QEvent::MouseMove);
        QWindowSystemInterface::flushWindowSystemEvents();
        constexpr int kSteps = 8;
        for (int i = 0; i < kSteps; ++i) {
            QWindowSystemInterface::handleWheelEvent(window, nextTime(), local, global, QPoint(),
                                                     QPoint(dx / kSteps, dy / kSteps));
            QWindowSystemInterface::flushWindowSystemEvents();
        }
    }

    // A press and release of `key` with `modifiers`, handed to the focused window as the window
    // system hands them on.
    Q_INVOKABLE void key(QObject *window, int key, int modifiers = 0)
    {
        auto *target = qobject_cast<QWindow *>(window);
        if (!target)
            return;
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QWindowSystemInterface::handleKeyEvent(target, nextTime(), QEvent::KeyPress, key, mods);
        QWindowSystemInterface::handleKeyEvent(target, nextTime(), QEvent::KeyRelease, key, mods);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    // `text` typed on the keyboard, one key a character, each press carrying its character as
    // the window system's key events do (a digit's key code is its character's).
    Q_INVOKABLE void type(QObject *window, const QString &text)
    {
        auto *target = qobject_cast<QWindow *>(window);
        if (!target)
            return;
        for (const QChar c : text) {
            const int code = c.toUpper().unicode();
            QWindowSystemInterface::handleKeyEvent(target, nextTime(), QEvent::KeyPress, code, Qt::NoModifier, QString(c));
            QWindowSystemInterface::handleKeyEvent(target, nextTime(), QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
            QWindowSystemInterface::flushWindowSystemEvents();
        }
    }

    // Turns accessibility on and off as a screen reader on the desktop does.
    Q_INVOKABLE void activateAccessibility() { testing::activateAccessibility(); }
    Q_INVOKABLE void deactivateAccessibility() { testing::deactivateAccessibility(); }

    // What a screen reader's review of `window` reaches, in the tree's order: every object shown
    // (not invisible) that the window's accessible interface leads to through the children of
    // each, with its role (a QAccessible::Role), name, description and the objectName of its item.
    Q_INVOKABLE QVariantList accessibleTree(QObject *window) const
    {
        QVariantList nodes;
        walkShown(QAccessible::queryAccessibleInterface(window), [&nodes](QAccessibleInterface *node) {
            nodes.append(QVariantMap{{QStringLiteral("role"), int(node->role())},
                                     {QStringLiteral("name"), node->text(QAccessible::Name)},
                                     {QStringLiteral("description"), node->text(QAccessible::Description)},
                                     {QStringLiteral("objectName"), node->object() ? node->object()->objectName()
                                                                                   : QString()}});
        });
        return nodes;
    }

    // The texts drawn under `root` (shown, with words) that a screen reader's review of the window
    // does not read: neither the text's own object in the tree with its words, nor said by the
    // nearest object around it that the tree has (the control it belongs to, as its name or
    // description). Each as "objectName: text".
    Q_INVOKABLE QStringList unreadTexts(QQuickItem *root) const
    {
        if (!root || !root->window())
            return {QStringLiteral("<no window>")};
        QSet<QObject *> reached;
        walkShown(QAccessible::queryAccessibleInterface(root->window()),
                  [&reached](QAccessibleInterface *node) { reached.insert(node->object()); });
        QStringList unread;
        const auto visit = [&](const auto &self, QQuickItem *item, qreal opacity) -> void {
            opacity *= item->opacity();
            if (!item->isVisible() || opacity < 0.01)
                return;
            const QString words = item->inherits("QQuickText") ? item->property("text").toString().trimmed() : QString();
            if (!words.isEmpty() && !readsAs(item, words, reached))
                unread.append(item->objectName() + QStringLiteral(": ") + words);
            for (QQuickItem *child : item->childItems())
                self(self, child, opacity);
        };
        qreal opacity = 1.0;
        for (QQuickItem *above = root->parentItem(); above; above = above->parentItem())
            opacity *= above->opacity();
        visit(visit, root, opacity);
        return unread;
    }

    // The actions `item` offers through the accessibility interface, and one of them done as a
    // screen reader does it.
    Q_INVOKABLE QStringList accessibleActions(QObject *item) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return iface && iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
    }
    Q_INVOKABLE bool doAccessibleAction(QObject *item, const QString &action) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!iface || !iface->actionInterface())
            return false;
        iface->actionInterface()->doAction(action);
        return true;
    }
    Q_INVOKABLE QString toggleActionName() const { return QAccessibleActionInterface::toggleAction(); }

    // The app's report coordinator, as the app hands it to its root view.
    Q_INVOKABLE QObject *reports() const { return m_reports.get(); }

    void reset()
    {
        m_reports.reset();
        m_app.reset();
    }

private:
    // Calls `visit` for `node` and every object below it that is shown, parents first.
    template<typename Visit>
    static void walkShown(QAccessibleInterface *node, const Visit &visit, int depth = 0)
    {
        if (!node || !node->isValid() || node->state().invisible || depth > 200)
            return;
        visit(node);
        const int count = node->childCount();
        for (int i = 0; i < count; ++i)
            walkShown(node->child(i), visit, depth + 1);
    }
    // Whether the text `words` drawn by `item` is read: by its own object, or by the nearest
    // object around it that the tree has.
    static bool readsAs(QQuickItem *item, const QString &words, const QSet<QObject *> &reached)
    {
        for (QQuickItem *at = item; at; at = at->parentItem()) {
            if (!reached.contains(at))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(at);
            return iface
                && (iface->text(QAccessible::Name).contains(words) || iface->text(QAccessible::Description).contains(words));
        }
        return false;
    }

    // The time stamp of the next input event: the window system's events come at least a few
    // milliseconds apart (a view drops a wheel turn no later than the one before it).
    ulong nextTime()
    {
        if (!m_clock.isValid())
            m_clock.start();
        m_time = std::max<ulong>(m_time + 16, ulong(m_clock.elapsed()));
        return m_time;
    }

    using App = vessora::testing::DesktopAppRun;
    std::unique_ptr<App> m_app;
    std::unique_ptr<reports::ReportManager> m_reports;
    QQuickWindow *m_window = nullptr;
    std::atomic_bool m_renderThread = false;
    QElapsedTimer m_clock;
    ulong m_time = 0;
};

VESSORA_QUICK_TEST_MAIN(app_window_qml, RealWindowFixture)

#include "setup.moc"
