#include "design/LUMAESvgImage.h"

#include "design/LUMAEAssets.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

namespace vessora::design {

namespace {

// Parsed images, kept for the run (the components draw the same few dozen again and again).
QSvgRenderer *rendererFor(const QString &file)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(file);
    if (it == cache.end())
        it = cache.insert(file, std::make_shared<QSvgRenderer>(file));
    return it->get()->isValid() ? it->get() : nullptr;
}

} // namespace

LUMAESvgImage::LUMAESvgImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void LUMAESvgImage::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
    update();
}

void LUMAESvgImage::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void LUMAESvgImage::setFillMode(FillMode mode)
{
    if (m_fillMode == mode)
        return;
    m_fillMode = mode;
    emit fillModeChanged();
    update();
}

void LUMAESvgImage::setCornerRadius(double radius)
{
    if (m_cornerRadius == radius)
        return;
    m_cornerRadius = radius;
    emit cornerRadiusChanged();
    update();
}

bool LUMAESvgImage::valid() const
{
    return assets::lookup(m_name).has_value();
}

void LUMAESvgImage::paint(QPainter *painter)
{
    const auto entry = assets::lookup(m_name);
    if (!entry || width() <= 0 || height() <= 0)
        return;
    QSvgRenderer *renderer = rendererFor(entry->file);
    if (!renderer)
        return;

    const QRectF bounds = boundingRect();
    QRectF target = bounds;
    const QSizeF natural = renderer->viewBoxF().size();
    if (m_fillMode != Stretch && natural.width() > 0 && natural.height() > 0) {
        const QSizeF scaled = natural.scaled(bounds.size(), m_fillMode == Fit ? Qt::KeepAspectRatio
                                                                              : Qt::KeepAspectRatioByExpanding);
        target = QRectF(bounds.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
    }

    painter->save();
    if (m_cornerRadius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
        painter->setClipPath(clip);
    } else {
        painter->setClipRect(bounds);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (entry->kind == assets::Kind::artwork) {
        renderer->render(painter, target);
    } else {
        // A template: keep the shape's coverage, take the colour of the surroundings.
        const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        const QSize pixels(int(std::ceil(target.width() * dpr)), int(std::ceil(target.height() * dpr)));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            renderer->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(image.rect(), m_color);
        }
        image.setDevicePixelRatio(dpr);
        painter->drawImage(target, image);
    }
    painter->restore();
}

} // namespace vessora::design

#include "moc_LUMAESvgImage.cpp"
