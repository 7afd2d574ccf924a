#pragma once

// Draws one of the app's images by name (see LUMAEAssets). Template icons and symbols take
// the `color` given; artwork is drawn in full colour, stretched, fitted or cropped to fill.
// Drawn ahead on the design layer's painting workers (see LUMAEPrerenderedItem).

#include "design/LUMAEPrerenderedItem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

class LUMAESvgImage : public vessora::design::LUMAEPrerenderedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY nameChanged)
    // Clips the drawing to a rounded rectangle of this radius (0: the plain bounds).
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
public:
    enum FillMode { Stretch, Fit, Crop };
    Q_ENUM(FillMode)

    explicit LUMAESvgImage(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);
    bool valid() const;
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

protected:
    Drawing drawing() const override;

signals:
    void nameChanged();
    void colorChanged();
    void fillModeChanged();
    void cornerRadiusChanged();

private:
    QString m_name;
    QColor m_color = Qt::black;
    FillMode m_fillMode = Stretch;
    double m_cornerRadius = 0;
};

} // namespace vessora::design
