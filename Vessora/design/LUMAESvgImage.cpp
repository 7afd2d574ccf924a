/*
 * Draws a named image asset into the item's bounds through the prerendered-item mechanism.
 * drawing() looks the asset up, builds a cache key from everything that changes the pixels, and
 * returns a paint closure that runs later, possibly on a worker thread. Parsed SVG renderers are
 * shared per file in a process-wide cache, each behind its own mutex, so the closure captures
 * plain values and never the item. Each setter emits its own signal and calls contentChanged() so
 * a new drawing is made.
 */
#include "design/LUMAESvgImage.h"

#include "design/LUMAEAssets.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

namespace vessora::design {

namespace {

// An image file, parsed on its first drawing and kept for the run (the components draw the same
// few dozen again and again). Drawings run on worker threads: one drawing at a time parses or
// uses a given renderer. Whether it sets text is known at once, without parsing it.
struct SharedSvg {
    // Serialises parsing and rendering, so one paint closure at a time uses this renderer.
    QMutex lock;
    const QString file;
    std::unique_ptr<QSvgRenderer> parsed;
    bool setsText = false;
    explicit SharedSvg(const QString &path) : file(path)
    {
        QFile source(file);
        // One plain byte search at construction tells callers whether the image holds text
        // elements without parsing it; a file that cannot be opened counts as setting no text.
        setsText = source.open(QIODevice::ReadOnly) && source.readAll().contains("<text");
    }
    // Under `lock`.
    QSvgRenderer &renderer()
    {
        // Parsed on first use and kept; a file that fails to parse still leaves a renderer, which
        // the paint closure then finds invalid and skips.
        if (!parsed)
            parsed = std::make_unique<QSvgRenderer>(file);
        return *parsed;
    }
};

SharedSvg *svgFor(const QString &file)
{
    // Entries are never removed and each lives on the heap, so the returned raw pointer stays
    // valid for the rest of the run even when the hash grows.
    static QMutex cacheLock;
    static QHash<QString, std::shared_ptr<SharedSvg>> cache;
    QMutexLocker locker(&cacheLock);
    auto it = cache.find(file);
    if (it == cache.end())
        it = cache.insert(file, std::make_shared<SharedSvg>(file));
    return it->get();
}

} // namespace

LUMAESvgImage::LUMAESvgImage(QQuickItem *parent) : LUMAEPrerenderedItem(parent)
{
    setAntialiasing(true);
}

void LUMAESvgImage::setName(const QString &name)
{
    // An equal value returns early, so a no-op assignment emits nothing and causes no redraw.
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
    contentChanged();
}

void LUMAESvgImage::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    contentChanged();
}

void LUMAESvgImage::setFillMode(FillMode mode)
{
    if (m_fillMode == mode)
        return;
    m_fillMode = mode;
    emit fillModeChanged();
    contentChanged();
}

void LUMAESvgImage::setCornerRadius(double radius)
{
    if (m_cornerRadius == radius)
        return;
    m_cornerRadius = radius;
    emit cornerRadiusChanged();
    contentChanged();
}

bool LUMAESvgImage::valid() const
{
    // Only says the name is a known asset; the file may still fail to parse, and then nothing is
    // drawn.
    return assets::lookup(m_name).has_value();
}

LUMAEPrerenderedItem::Drawing LUMAESvgImage::drawing() const
{
    const auto entry = assets::lookup(m_name);
    // An unknown name or an empty size yields an empty drawing.
    if (!entry || width() <= 0 || height() <= 0)
        return {};
    const qreal dpr = pixelRatio();
    const QRectF bounds = boundingRect();
    Drawing result;
    // Looking the file up here creates its cache entry when the drawing is built, before any
    // painting.
    result.setsText = svgFor(entry->file)->setsText;
    result.key = QStringLiteral("svg|%1|%2|%3|%4|%5|%6x%7")
                     .arg(entry->file, m_color.name(QColor::HexArgb))
                     .arg(int(entry->kind))
                     .arg(int(m_fillMode))
                     .arg(keyNumber(m_cornerRadius), keyNumber(bounds.width()), keyNumber(bounds.height()));
    // Every input is captured by value and this is not, so the closure does not depend on the item
    // while it paints.
    result.paint = [file = entry->file, kind = entry->kind, color = m_color, fillMode = m_fillMode,
                    cornerRadius = m_cornerRadius, bounds, dpr](QPainter *painter) {
        SharedSvg *svg = svgFor(file);
        QMutexLocker locker(&svg->lock);
        QSvgRenderer *renderer = &svg->renderer();
        if (!renderer->isValid())
            return;

        QRectF target = bounds;
        const QSizeF natural = renderer->viewBoxF().size();
        // Example: a 24×12 viewBox in 100×100 bounds becomes 100×50 at y 25 under Fit, and 200×100
        // at x −50 under Crop, where the clip cuts the overflow; Stretch or a viewBox with no size
        // fills the bounds.
        if (fillMode != Stretch && natural.width() > 0 && natural.height() > 0) {
            const QSizeF scaled = natural.scaled(bounds.size(), fillMode == Fit ? Qt::KeepAspectRatio
                                                                                : Qt::KeepAspectRatioByExpanding);
            target = QRectF(bounds.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
        }

        // The clip and hints set below are undone by the matching restore, leaving the painter as
        // it was.
        painter->save();
        if (cornerRadius > 0) {
            QPainterPath clip;
            clip.addRoundedRect(bounds, cornerRadius, cornerRadius);
            painter->setClipPath(clip);
        } else {
            painter->setClipRect(bounds);
        }
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        if (kind == assets::Kind::artwork) {
            renderer->render(painter, target);
        } else {
            // A template: keep the shape's coverage, take the colour of the surroundings.
            const QSize pixels(int(std::ceil(target.width() * dpr)), int(std::ceil(target.height() * dpr)));
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                renderer->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
                // SourceIn keeps the drawn alpha and replaces every colour with `color`, keeping
                // the antialiased edges.
                p.setCompositionMode(QPainter::CompositionMode_SourceIn);
                p.fillRect(image.rect(), color);
            }
            // With the ratio set, drawImage maps the device-pixel image onto the logical target.
            image.setDevicePixelRatio(dpr);
            painter->drawImage(target, image);
        }
        painter->restore();
    };
    return result;
}

} // namespace vessora::design

#include "moc_LUMAESvgImage.cpp"
