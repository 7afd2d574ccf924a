#pragma once

// Hands the keyboard back to what had it before an overlay took it: the overlay calls
// `remember()` as it opens and `restore()` once it has closed.
#include <QObject>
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
// as long as it still shows and takes input; else it does nothing.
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

signals:
    void openerChanged();
    void scopeChanged();

private:
    void keep(QQuickItem *item, bool fromKeyboard);
    void watchWindow();
    void focusMoved();

    QPointer<QQuickItem> m_opener;
    QPointer<QQuickItem> m_scope;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;
    QMetaObject::Connection m_focusConnection;
    bool m_fromKeyboard = false;
};

} // namespace vessora::design
