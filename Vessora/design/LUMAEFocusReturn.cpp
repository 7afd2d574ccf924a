#include "design/LUMAEFocusReturn.h"

#include "design/LUMAEKeyboardFocus.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace vessora::design {

void LUMAEFocusReturn::remember()
{
    auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    QQuickItem *item = window ? window->activeFocusItem() : nullptr;
    if (item == (window ? window->contentItem() : nullptr))
        item = nullptr;
    bool fromKeyboard = false;
    if (item) {
        const auto watchers = item->findChildren<LUMAEKeyboardFocus *>();
        for (const LUMAEKeyboardFocus *watcher : watchers) {
            if (watcher->target() == item && watcher->shown())
                fromKeyboard = true;
        }
    }
    // Within a scope, what had the focus there last stays the opener.
    if (m_scope && !(item && m_scope->isAncestorOf(item)))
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
    watchWindow();
    emit scopeChanged();
}

void LUMAEFocusReturn::watchWindow()
{
    QQuickWindow *window = m_scope ? m_scope->window() : nullptr;
    if (m_window == window)
        return;
    disconnect(m_focusConnection);
    m_window = window;
    if (m_window)
        m_focusConnection = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &LUMAEFocusReturn::focusMoved);
}

void LUMAEFocusReturn::focusMoved()
{
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    // A press of the mouse moves no focus a keyboard user would come back to with the ring.
    if (item && m_scope && m_scope->isAncestorOf(item))
        keep(item, QGuiApplication::mouseButtons() == Qt::NoButton);
}

void LUMAEFocusReturn::restore()
{
    QQuickItem *item = m_opener;
    if (!item || !item->isVisible() || !item->isEnabled() || !item->window())
        return;
    item->forceActiveFocus(m_fromKeyboard ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
}

} // namespace vessora::design

#include "moc_LUMAEFocusReturn.cpp"
