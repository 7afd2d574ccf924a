#pragma once

// Keeps the keyboard's focus in sight on a scrolling page: attached to the page's Flickable
// (or ListView) as `LUMAEFocusScroll.enabled: true`, it scrolls the page just enough that a
// control inside it which takes the focus shows whole, clear of the page's insets (the
// floating dock at the bottom of a tab's page, a bar at its top).
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace vessora::design {

// With `enabled` on, every change of the window's focus item to an item inside the page's
// content moves contentY (and contentX on a page that scrolls sideways) by the least amount
// that shows the item and `margin` around it within the page less `topInset` and
// `bottomInset`. A focus taken by a press of the mouse moves nothing: the pointer is on it; nor
// does a heading given the keyboard (where a screen came in, or handed back as a sheet closes).
class LUMAEFocusScrollAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY topInsetChanged)
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY bottomInsetChanged)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)
public:
    explicit LUMAEFocusScrollAttached(QObject *parent);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    qreal topInset() const { return m_topInset; }
    void setTopInset(qreal inset);
    qreal bottomInset() const { return m_bottomInset; }
    void setBottomInset(qreal inset);
    qreal margin() const { return m_margin; }
    void setMargin(qreal margin);

    // Where one axis of a page scrolls to show the span [start, end) of its content: the
    // least move from `position` that shows it within a view of `extent` less the insets,
    // kept between `minimum` and `maximum`. A span larger than the view shows its start.
    static qreal scrolledTo(qreal position, qreal extent, qreal start, qreal end, qreal leadingInset,
                            qreal trailingInset, qreal minimum, qreal maximum);

    // Scrolls the page to show `item` (inside its content) now.
    Q_INVOKABLE void show(QQuickItem *item);

signals:
    void enabledChanged();
    void topInsetChanged();
    void bottomInsetChanged();
    void marginChanged();

private:
    void watchWindow(QQuickWindow *window);
    void focusMoved();

    QPointer<QQuickItem> m_page;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_focusConnection;
    bool m_enabled = false;
    qreal m_topInset = 0;
    qreal m_bottomInset = 0;
    qreal m_margin = 12;
};

class LUMAEFocusScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached only: LUMAEFocusScroll.enabled")
    QML_ATTACHED(vessora::design::LUMAEFocusScrollAttached)
public:
    static LUMAEFocusScrollAttached *qmlAttachedProperties(QObject *object)
    {
        return new LUMAEFocusScrollAttached(object);
    }
};

} // namespace vessora::design
