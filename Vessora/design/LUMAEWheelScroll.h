#pragma once

// Mouse-wheel scrolling for horizontal rows (tiles, carousels, chip rows): a row that only
// flicks sideways ignores the vertical wheel of most mice. Attached to the row's Flickable
// or ListView as `LUMAEWheelScroll.horizontal: true`.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QWheelEvent;

namespace vessora::design {

// With `horizontal` on, a mostly vertical wheel over the row is handed to the row as the
// same wheel turned sideways (away from the user moves to the right), so the row scrolls
// with its own momentum, bounds and movement signals. A wheel the row cannot follow (the row
// is at that end, or has nothing to scroll) goes on to the page behind as it came.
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
