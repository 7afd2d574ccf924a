#pragma once

// Which focus the focus ring shows: the keyboard's only. Qt Quick's plain items do not tell
// QML why they took focus, so this watcher reads the reason of each focus event of its
// target and also lets plain-item buttons answer the keys a button answers.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

// `shown` while `target` holds active focus that came from the keyboard (Tab, Backtab or a
// shortcut); a click, a window activation or a focus set by code shows nothing. With
// `pressKeys` on, Space, Return and Enter on the focused, enabled target emit `activated`
// (once per press, not on auto-repeat) and go no further; with `returnPresses` off, Return and
// Enter pass on to the screen (a control whose Return belongs to the screen's main action).
class LUMAEKeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool pressKeys READ pressKeys WRITE setPressKeys NOTIFY pressKeysChanged)
    Q_PROPERTY(bool returnPresses READ returnPresses WRITE setReturnPresses NOTIFY returnPressesChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    using QObject::QObject;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    bool pressKeys() const { return m_pressKeys; }
    void setPressKeys(bool pressKeys);
    bool returnPresses() const { return m_returnPresses; }
    void setReturnPresses(bool returnPresses);
    bool shown() const { return m_shown; }

    // Whether a focus change for this reason counts as the keyboard's.
    static bool isKeyboardReason(Qt::FocusReason reason);

signals:
    void targetChanged();
    void pressKeysChanged();
    void returnPressesChanged();
    void shownChanged();
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    QPointer<QQuickItem> m_target;
    QMetaObject::Connection m_focusConnection;
    bool m_fromKeyboard = false;
    bool m_pressKeys = false;
    bool m_returnPresses = true;
    bool m_shown = false;
};

} // namespace vessora::design
