#pragma once

// Hands the keyboard back to what had it before an overlay took it: the overlay calls
// `remember()` as it opens and `restore()` once it has closed. A navigation stack keeps one
// opener per pushed screen with `enter()` and `leave()`.
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace vessora::design {

// `remember()` keeps the focus item of the window that has the keyboard, and whether the
// keyboard had brought the focus there (its focus ring showed). With a `scope`, it also keeps
// the last item inside the scope that had the focus, as the focus moves: an overlay whose
// opening disables the page under it (which drops the page's focus) still finds the control
// that opened it. `restore()` gives that item the focus again, with the ring when it had it,
// as long as it still shows and takes input; else it does nothing. Within a scope a press of
// the mouse on a control that the keyboard can reach (a card built from plain items takes no
// focus from a click) makes that control the opener too, so a screen opened by a click hands
// the keyboard to the card that was clicked.
class LUMAEFocusReturn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *opener READ opener NOTIFY openerChanged)
    Q_PROPERTY(QQuickItem *scope READ scope WRITE setScope NOTIFY scopeChanged)
public:
    using QObject::QObject;

    QQuickItem *opener() const { return m_opener; }
    QQuickItem *scope() const { return m_scope; }
    void setScope(QQuickItem *scope);

    Q_INVOKABLE void remember();
    Q_INVOKABLE void restore();
    // remember(), kept for one level more; leave() drops the last level and restores its opener.
    Q_INVOKABLE void enter();
    Q_INVOKABLE void leave();

    // The control a press at `point` (in the window) lands on: the topmost visible, enabled item
    // under it that takes Tab focus, within `scope`; null when there is none.
    static QQuickItem *pressedControl(QQuickItem *scope, QPointF point);

signals:
    void openerChanged();
    void scopeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Level {
        QPointer<QQuickItem> opener;
        bool fromKeyboard = false;
    };
    void keep(QQuickItem *item, bool fromKeyboard);
    void watchWindow();
    void focusMoved();

    QPointer<QQuickItem> m_opener;
    QPointer<QQuickItem> m_scope;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;
    QMetaObject::Connection m_focusConnection;
    bool m_fromKeyboard = false;
    // Whether the opener was pressed with the mouse after the focus last moved.
    bool m_pressedLast = false;
    QList<Level> m_levels;
};

} // namespace vessora::design
