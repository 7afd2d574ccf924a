#pragma once

// Mouse-wheel scrolling for horizontal rows (tiles, carousels, chip rows), as desktop rows
// scroll: the vertical wheel over a row scrolls the page the row stands on, and Shift with the
// wheel scrolls the row. Attached to the row's Flickable or ListView as
// `LUMAEWheelScroll.horizontal: true`.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QWheelEvent;

namespace vessora::design {

// With `horizontal` on, a mostly vertical wheel over the row goes on to the page behind it as it
// came, and the row does not move. With Shift held, the vertical wheel is handed to the row turned
// sideways (away from the user moves to the right), so the row scrolls with its own momentum,
// bounds and movement signals; where the row cannot follow it (the row is at that end, or has
// nothing to scroll) the page has it instead. A sideways wheel (a tilt wheel, a touchpad's
// sideways swipe) scrolls the row as it always does.
class LUMAEWheelScrollAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool horizontal READ horizontal WRITE setHorizontal NOTIFY horizontalChanged)
public:
    explicit LUMAEWheelScrollAttached(QObject *parent);

    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);

signals:
    void horizontalChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool turnSideways(const QWheelEvent &wheel);

    QPointer<QQuickItem> m_row;
    bool m_horizontal = false;
};

class LUMAEWheelScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached only: LUMAEWheelScroll.horizontal")
    QML_ATTACHED(vessora::design::LUMAEWheelScrollAttached)
public:
    static LUMAEWheelScrollAttached *qmlAttachedProperties(QObject *object)
    {
        return new LUMAEWheelScrollAttached(object);
    }
};

} // namespace vessora::design
