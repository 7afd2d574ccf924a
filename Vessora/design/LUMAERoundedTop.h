#pragma once

// Draws another item's picture (a texture provider: a ShaderEffectSource or a layered item)
// cut to a shape rounded at the top only: the content of a sheet kept inside the sheet's
// rounded top corners. The corners are measured from `topInset` above this item's top edge
// (the sheet's own top when its content starts lower). Needs the graphics hardware's scene
// graph; the software one draws nothing here.

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QSGTextureProvider;

namespace vessora::design {

class LUMAERoundedTop : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
    Q_PROPERTY(double topInset READ topInset WRITE setTopInset NOTIFY changed)
public:
    explicit LUMAERoundedTop(QQuickItem *parent = nullptr);

    QQuickItem *source() const { return m_source; }
    void setSource(QQuickItem *source);
    double cornerRadius() const { return m_radius; }
    void setCornerRadius(double radius);
    double topInset() const { return m_topInset; }
    void setTopInset(double inset);

    // The outline of the shape for a size, clockwise from the bottom-leading corner; the shape
    // is drawn as triangles from its centre to each edge of this outline.
    static QList<QPointF> outline(QSizeF size, double radius, double topInset, int arcSteps);

signals:
    void changed();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QPointer<QQuickItem> m_source;
    QPointer<QSGTextureProvider> m_provider;
    double m_radius = 0;
    double m_topInset = 0;
};

} // namespace vessora::design
