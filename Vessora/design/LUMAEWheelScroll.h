#pragma once

// Mouse-wheel scrolling for horizontal rows (tiles, carousels, chip rows), as desktop rows
// scroll: the vertical wheel over a row scrolls the page the row stands on, and Shift with the
// wheel scrolls the row. Attached to the row's Flickable or ListView as
// `LUMAEWheelScroll.horizontal: true`; a row that rests card by card also sets
// `LUMAEWheelScroll.paged: true` and moves one card on `stepped`.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QWheelEvent;

namespace vessora::design {

// With `horizontal` on, a mostly vertical wheel over the row goes on to the page behind it as it
// came, and the row does not move. With Shift held, the vertical wheel is handed to the row turned
// sideways (away from the user moves to the right), so the row scrolls with its own momentum,
// bounds and movement signals. A sideways wheel (a tilt wheel, a touchpad's sideways swipe)
// scrolls the row as it always does. A sideways turn the row cannot follow because it stands at
// that end stops there: the page behind does not move either. Only a row with nothing to scroll
// leaves the Shift-turned wheel to the page.
//
// With `paged` on as well, every notch of a wheel turned sideways (by Shift or by tilting) is one
// step: `stepped` tells the row's owner to move one card on (1) or back (-1), and the row does not
// scroll by itself. Smaller turns (a high-resolution wheel, a touchpad reported in wheel units) add
// up to a notch; a swipe reported in pixels still scrolls the row, which then comes to rest on a
// card of its own accord.
class LUMAEWheelScrollAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool horizontal READ horizontal WRITE setHorizontal NOTIFY horizontalChanged)
    Q_PROPERTY(bool paged READ paged WRITE setPaged NOTIFY pagedChanged)
public:
    explicit LUMAEWheelScrollAttached(QObject *parent);

    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);
    bool paged() const { return m_paged; }
    void setPaged(bool paged);

signals:
    void horizontalChanged();
    void pagedChanged();
    // One notch of the sideways wheel on a paged row: 1 towards the row's end, -1 towards its start.
    void stepped(int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the row has anything to scroll, and whether it can move further towards its end
    // (or its start).
    bool scrolls() const;
    bool canMove(bool towardsEnd) const;
    void turnSideways(const QWheelEvent &wheel);

    QPointer<QQuickItem> m_row;
    bool m_horizontal = false;
    bool m_paged = false;
    // The part of a notch a high-resolution wheel has turned so far on a paged row.
    int m_pendingAngle = 0;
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
