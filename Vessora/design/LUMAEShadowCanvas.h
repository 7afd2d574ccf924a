#pragma once

#include "design/LUMAEPrerenderedItem.h"
#include "design/LUMAEShape.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

// A soft drop shadow of a rounded rectangle, capsule or circle, painted in a canvas that
// extends `spread` points beyond the shape on every side (the QML LUMAEDropShadow places it).
// Drawn ahead on the design layer's painting workers; equal shadows are blurred once.
class LUMAEShadowCanvas : public vessora::design::LUMAEPrerenderedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::design::LUMAEShape::Shape shape READ shape WRITE setShape NOTIFY changed)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius NOTIFY changed)
    Q_PROPERTY(double spread READ spread WRITE setSpread NOTIFY changed)
public:
    explicit LUMAEShadowCanvas(QQuickItem *parent = nullptr);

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

    // How a canvas of `size` points is painted: at `paintedSize` (the size itself when it cannot
    // stretch), shown as nine slices with the `insets` (pixels; none when not sliced). The
    // painted size stops growing with the canvas: a shadow costs the same for a card of any size.
    struct Slices {
        QSizeF paintedSize;
        QMargins insets;
    };
    static Slices slicesFor(QSizeF size, qreal dpr, LUMAEShape::Shape shape, double cornerRadius, double blur,
                            double spread);
    // The blurred shadow of the shape inset by `spread` in `bounds`, an image of `pixels`.
    static QImage paintShadow(QSize pixels, qreal dpr, LUMAEShape::Shape shape, const QRectF &bounds,
                              double cornerRadius, double blur, double spread, const QColor &color);

signals:
    void changed();

protected:
    Drawing drawing() const override;

private:
    LUMAEShape::Shape m_shape = LUMAEShape::RoundedRect;
    double m_cornerRadius = 0;
    QColor m_color = Qt::transparent;
    double m_blur = 0;
    double m_spread = 0;
};

} // namespace vessora::design
