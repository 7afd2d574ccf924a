#pragma once

#include "design/LUMAEShape.h"

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

// A soft drop shadow of a rounded rectangle, capsule or circle, painted in a canvas that
// extends `spread` points beyond the shape on every side (the QML LUMAEDropShadow places it).
class LUMAEShadowCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::design::LUMAEShape::Shape shape READ shape WRITE setShape NOTIFY changed)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius NOTIFY changed)
    Q_PROPERTY(double spread READ spread WRITE setSpread NOTIFY changed)
public:
    explicit LUMAEShadowCanvas(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    LUMAEShape::Shape shape() const { return m_shape; }
    void setShape(LUMAEShape::Shape s);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double r);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    double blurRadius() const { return m_blur; }
    void setBlurRadius(double r);
    double spread() const { return m_spread; }
    void setSpread(double s);

signals:
    void changed();

private:
    LUMAEShape::Shape m_shape = LUMAEShape::RoundedRect;
    double m_cornerRadius = 0;
    QColor m_color = Qt::transparent;
    double m_blur = 0;
    double m_spread = 0;
    QImage m_cache;
    QString m_cacheKey;
};

} // namespace vessora::design
