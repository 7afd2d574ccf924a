/*
 * Tracks which control gets the keyboard back when an overlay or pushed screen closes. remember()
 * and enter() record the window's focus item, focusMoved() follows the focus inside the scope, and
 * the window's event filter makes a press on a Tab-reachable control the opener. Every change to
 * the opener and its ring state goes through keep(), and restore() and leave() read them back.
 * m_pressedLast joins the two paths: after a press, a later remember() keeps that control until
 * the focus moves with no mouse button held.
 */
#include "design/LUMAEFocusReturn.h"

#include "design/LUMAEKeyboardFocus.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>

namespace vessora::design {

void LUMAEFocusReturn::remember()
{
    auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    QQuickItem *item = window ? window->activeFocusItem() : nullptr;
    // The window's content item holds the focus when no control does, so it counts as no opener.
    if (item == (window ? window->contentItem() : nullptr))
        item = nullptr;
    bool fromKeyboard = false;
    if (item) {
        // The ring counts as shown only when a LUMAEKeyboardFocus found under the item targets
        // that very item and reports it shown.
        const auto watchers = item->findChildren<LUMAEKeyboardFocus *>();
        for (const LUMAEKeyboardFocus *watcher : watchers) {
            if (watcher->target() == item && watcher->shown())
                fromKeyboard = true;
        }
    }
    // Within a scope, what had the focus there last stays the opener, and so does a control
    // pressed after that.
    if (m_scope && (m_pressedLast || !(item && m_scope->isAncestorOf(item))))
        return;
    keep(item, fromKeyboard);
}

void LUMAEFocusReturn::keep(QQuickItem *item, bool fromKeyboard)
{
    m_fromKeyboard = fromKeyboard;
    if (m_opener == item)
        return;
    m_opener = item;
    emit openerChanged();
}

void LUMAEFocusReturn::setScope(QQuickItem *scope)
{
    if (m_scope == scope)
        return;
    if (m_scope)
        disconnect(m_windowConnection);
    m_scope = scope;
    if (m_scope)
        m_windowConnection = connect(m_scope, &QQuickItem::windowChanged, this, &LUMAEFocusReturn::watchWindow);
    // Runs even when the scope is cleared, so the old window's filter and focus connection are
    // dropped.
    watchWindow();
    emit scopeChanged();
}

void LUMAEFocusReturn::watchWindow()
{
    QQuickWindow *window = m_scope ? m_scope->window() : nullptr;
    if (m_window == window)
        return;
    disconnect(m_focusConnection);
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window) {
        m_focusConnection = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &LUMAEFocusReturn::focusMoved);
        m_window->installEventFilter(this);
    }
}

bool LUMAEFocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses on the scope's own window count, and the filter always returns false, so the
    // press still reaches the scene.
    if (watched == m_window && event->type() == QEvent::MouseButtonPress && m_scope) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (QQuickItem *control = pressedControl(m_scope, press->scenePosition())) {
            keep(control, false);
            m_pressedLast = true;
        }
    }
    return false;
}

QQuickItem *LUMAEFocusReturn::pressedControl(QQuickItem *scope, QPointF point)
{
    if (!scope || !scope->isVisible() || !scope->isEnabled())
        return nullptr;
    const QPointF local = scope->mapFromScene(point);
    // The topmost child first: children paint in their stacking order.
    const QList<QQuickItem *> children = scope->childItems();
    // Example: of two overlapping Tab-reachable siblings, the one later in childItems() is tried
    // first and wins.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QQuickItem *child = *it;
        const QPointF at = child->mapFromItem(scope, local);
        // An unclipped child is searched even when the point lies outside its bounds, since its
        // own children may paint beyond them.
        if (!child->clip() || child->contains(at)) {
            if (QQuickItem *found = pressedControl(child, point))
                return found;
        }
    }
    // A scope is returned only when none of its descendants matched, so the deepest matching
    // control wins.
    if (scope->activeFocusOnTab() && scope->contains(local))
        return scope;
    return nullptr;
}

void LUMAEFocusReturn::enter()
{
    remember();
    m_levels.append({m_opener, m_fromKeyboard});
}

void LUMAEFocusReturn::leave()
{
    // A leave() without a matching enter() does nothing.
    if (m_levels.isEmpty())
        return;
    const Level level = m_levels.takeLast();
    keep(level.opener, level.fromKeyboard);
    restore();
}

void LUMAEFocusReturn::focusMoved()
{
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    // A press of the mouse moves no focus a keyboard user would come back to with the ring.
    // Focus given to an item outside the scope (a pushed screen's, an overlay's) is not kept.
    const bool fromMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
    // A focus change with no mouse button held clears the press flag, so remember() may take the
    // newly focused item again.
    if (!fromMouse)
        m_pressedLast = false;
    if (item && m_scope && m_scope->isAncestorOf(item))
        keep(item, !fromMouse);
}

void LUMAEFocusReturn::restore()
{
    QQuickItem *item = m_opener;
    // A deleted opener reads as null through the QPointer, so nothing is focused.
    if (!item || !item->isVisible() || !item->isEnabled() || !item->window())
        return;
    item->forceActiveFocus(m_fromKeyboard ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
}

} // namespace vessora::design

#include "moc_LUMAEFocusReturn.cpp"
