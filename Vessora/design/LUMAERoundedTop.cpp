/*
 * Draws a source item's texture clipped to a shape with rounded top corners, as a list of
 * triangles in the scene graph. The setters store the source, radius and top inset, emit changed
 * and request an update; a change of size also requests one. On each update, updatePaintNode
 * follows the source's texture provider and rebuilds the outline with outline(). It then joins the
 * item's centre to every rim edge and maps each position onto the texture's normalized
 * sub-rectangle.
 */
#include "design/LUMAERoundedTop.h"

#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>

#include <QtMath>
#include <algorithm>

namespace vessora::design {

LUMAERoundedTop::LUMAERoundedTop(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void LUMAERoundedTop::setSource(QQuickItem *source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit changed();
    update();
}

void LUMAERoundedTop::setCornerRadius(double radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit changed();
    update();
}

void LUMAERoundedTop::setTopInset(double inset)
{
    if (qFuzzyCompare(m_topInset, inset))
        return;
    m_topInset = inset;
    emit changed();
    update();
}

void LUMAERoundedTop::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QList<QPointF> LUMAERoundedTop::outline(QSizeF size, double radius, double topInset, int arcSteps)
{
    const double w = size.width();
    const double h = size.height();
    // The radius is capped at half the width, so the two corners never overlap, and at the height
    // plus the inset. With a width of 100, a height of 40 and an inset of 10, a radius of 80
    // becomes 50.
    const double r = std::clamp(radius, 0.0, std::min(w / 2, h + topInset));
    QList<QPointF> points;
    points << QPointF(0, h);
    // The leading corner from its side to the top, then the trailing one from the top down;
    // points above this item's top edge (inside the inset) are pressed onto it.
    const auto corner = [&](QPointF centre, double from, double to) {
        for (int i = 0; i <= arcSteps; ++i) {
            const double angle = from + (to - from) * i / arcSteps;
            points << QPointF(centre.x() + r * std::cos(angle), std::max(0.0, centre.y() + r * std::sin(angle)));
        }
    };
    // Corner centres are raised by the inset. With an inset equal to the radius, every arc point
    // is pressed onto the top edge and the corners come out square.
    corner(QPointF(r, r - topInset), M_PI, 1.5 * M_PI);
    corner(QPointF(w - r, r - topInset), 1.5 * M_PI, 2 * M_PI);
    points << QPointF(w, h);
    return points;
}

QSGNode *LUMAERoundedTop::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGTextureProvider *provider = m_source && m_source->isTextureProvider() ? m_source->textureProvider() : nullptr;
    // The provider is tracked so that its textureChanged signal queues an update on this item; the
    // old provider's connections are dropped first.
    if (provider != m_provider) {
        if (m_provider)
            disconnect(m_provider, nullptr, this, nullptr);
        m_provider = provider;
        if (provider)
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
    }
    QSGTexture *texture = provider ? provider->texture() : nullptr;
    // With no texture or an empty size, the node is removed, and a later call builds a fresh one.
    if (!texture || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }

    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles); // fans are not drawn everywhere
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        auto *material = new QSGTextureMaterial;
        material->setFiltering(QSGTexture::Linear);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    static_cast<QSGTextureMaterial *>(node->material())->setTexture(texture);

    const QSizeF size = this->size();
    const QList<QPointF> rim = outline(size, m_radius, m_topInset, 12);
    QSGGeometry *geometry = node->geometry();
    // One triangle from the centre to each edge of the rim, the last edge closing it.
    geometry->allocate(int(rim.size()) * 3);
    // Positions map linearly into the sub-rectangle, so a texture inside an atlas is sampled only
    // within its own area.
    const QRectF sub = texture->normalizedTextureSubRect();
    auto *vertices = geometry->vertexDataAsTexturedPoint2D();
    const auto put = [&](int index, QPointF p) {
        vertices[index].set(float(p.x()), float(p.y()), float(sub.x() + p.x() / size.width() * sub.width()),
                            float(sub.y() + p.y() / size.height() * sub.height()));
    };
    // The outline is convex, so triangles from the centre cover the shape without overlapping.
    const QPointF centre(size.width() / 2, size.height() / 2);
    for (int i = 0; i < rim.size(); ++i) {
        put(3 * i, centre);
        put(3 * i + 1, rim[i]);
        put(3 * i + 2, rim[(i + 1) % rim.size()]);
    }
    // The geometry is rewritten on every call and the texture may be a new one, so both are marked
    // dirty.
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

} // namespace vessora::design
