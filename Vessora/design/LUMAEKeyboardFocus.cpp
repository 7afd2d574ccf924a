/*
 * Watches one target item for how it got active focus and, optionally, turns key presses on it
 * into an activated signal. setTarget moves the event filter and the activeFocusChanged connection
 * from the old target to the new one and clears the keyboard flag. eventFilter records on each
 * FocusIn whether its reason was the keyboard's and clears that on FocusOut, while update combines
 * target, active focus and that flag into shown, emitting only on a change.
 */
#include "design/LUMAEKeyboardFocus.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vessora::design {

bool LUMAEKeyboardFocus::isKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void LUMAEKeyboardFocus::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_target) {
        m_target->removeEventFilter(this);
        disconnect(m_focusConnection);
    }
    m_target = target;
    // A new target starts with no keyboard focus recorded, so shown stays false until its next
    // FocusIn, even if it already holds active focus.
    m_fromKeyboard = false;
    if (m_target) {
        m_target->installEventFilter(this);
        m_focusConnection = connect(m_target, &QQuickItem::activeFocusChanged, this, &LUMAEKeyboardFocus::update);
    }
    emit targetChanged();
    update();
}

void LUMAEKeyboardFocus::setPressKeys(bool pressKeys)
{
    if (m_pressKeys == pressKeys)
        return;
    m_pressKeys = pressKeys;
    emit pressKeysChanged();
}

void LUMAEKeyboardFocus::setReturnPresses(bool returnPresses)
{
    if (m_returnPresses == returnPresses)
        return;
    m_returnPresses = returnPresses;
    emit returnPressesChanged();
}

bool LUMAEKeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        m_fromKeyboard = isKeyboardReason(static_cast<QFocusEvent *>(event)->reason());
        update();
        break;
    case QEvent::FocusOut:
        m_fromKeyboard = false;
        update();
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool pressKey = key->key() == Qt::Key_Space || (returnKey && m_returnPresses);
        const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        // Keys with Shift, Control, Alt or Meta, other keys, and every key while pressKeys is off
        // pass through unfiltered.
        if (!m_pressKeys || !pressKey || !plain)
            break;
        if (!key->isAutoRepeat() && m_target->isEnabled())
            emit activated();
        // Auto-repeats and presses on a disabled target are still consumed, so a held key never
        // reaches the screen.
        key->accept();
        return true;
    }
    default:
        break;
    }
    return false;
}

void LUMAEKeyboardFocus::update()
{
    const bool shown = m_target && m_target->hasActiveFocus() && m_fromKeyboard;
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

} // namespace vessora::design

#include "moc_LUMAEKeyboardFocus.cpp"
