/*
 * Declares a painted item whose four properties share one notification. By default it draws
 * nothing until a colour with some alpha is set; the glow is then centred and reaches 100 points.
 */
#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

// A radial glow: a colour fading to clear between two radii around a unit point of the item.
class LUMAERadialGlow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QPointF center READ center WRITE setCenter NOTIFY changed)
    Q_PROPERTY(double startRadius READ startRadius WRITE setStartRadius NOTIFY changed)
    Q_PROPERTY(double endRadius READ endRadius WRITE setEndRadius NOTIFY changed)
public:
    explicit LUMAERadialGlow(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    QPointF center() const { return m_center; }
    void setCenter(QPointF p);
    double startRadius() const { return m_start; }
    void setStartRadius(double r);
    double endRadius() const { return m_end; }
    void setEndRadius(double r);

signals:
    // Emitted by any setter that changes its value. All four properties name it as their notify
    // signal, so QML rereads every one of them after any single change.
    void changed();

private:
    QColor m_color = Qt::transparent;
    // Unit coordinates of the item, not points.
    QPointF m_center{0.5, 0.5};
    double m_start = 0;
    double m_end = 100;
};

} // namespace vessora::design
