/*
 * Lets an attached property make Tab and Shift+Tab move the focus out of a text item. Setting
 * leaves installs or removes an event filter on the item; the filter swallows those key presses
 * and moves the active focus along the item's focus chain, skipping the item's ancestors.
 */
#include "design/LUMAETabFocus.h"

#include <QKeyEvent>

namespace vessora::design {

LUMAETabFocusAttached::LUMAETabFocusAttached(QObject *parent)
    : QObject(parent), m_item(qobject_cast<QQuickItem *>(parent))
{
}

void LUMAETabFocusAttached::setLeaves(bool leaves)
{
    if (m_leaves == leaves)
        return;
    m_leaves = leaves;
    // Attached to an object that is not an item, m_item is null and leaves only changes the flag.
    if (m_item) {
        if (m_leaves)
            m_item->installEventFilter(this);
        else
            m_item->removeEventFilter(this);
    }
    emit leavesChanged();
}

QQuickItem *LUMAETabFocusAttached::nextStop(QQuickItem *item, bool forward)
{
    QQuickItem *next = item;
    // The chain comes round to the item at last; the bound only guards a broken chain.
    for (int i = 0; i < 64; ++i) {
        next = next->nextItemInFocusChain(forward);
        if (!next || next == item)
            return nullptr;
        // Ancestors are skipped so a frame around the text that is itself a focus stop does not
        // catch the focus back.
        if (!next->isAncestorOf(item))
            return next;
    }
    return nullptr;
}

bool LUMAETabFocusAttached::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_item || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The keypad modifier is masked so Tab counts from any key; Ctrl or another modifier leaves
    // the key to the item.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool tab = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    const bool backtab = key->key() == Qt::Key_Backtab
                         || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    if (!tab && !backtab)
        return false;
    if (QQuickItem *next = nextStop(m_item, tab))
        next->forceActiveFocus(tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The key is consumed even when no stop is found, so the text never receives a tab character.
    key->accept();
    return true;
}

} // namespace vessora::design

#include "moc_LUMAETabFocus.cpp"
