#include "design/LUMAEShadowCanvas.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vessora::design {

namespace {

// One pass of a box blur of the given radius over an 8-bit alpha image, rows then columns.
void boxBlur(QImage &alpha, int radius)
{
    if (radius < 1)
        return;
    const int w = alpha.width();
    const int h = alpha.height();
    std::vector<int> line(std::max(w, h));
    const int window = 2 * radius + 1;
    for (int y = 0; y < h; ++y) {
        uchar *row = alpha.scanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] = row[x];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[std::clamp(i, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            row[x] = uchar(sum / window);
            sum += line[std::min(x + radius + 1, w - 1)] - line[std::max(x - radius, 0)];
        }
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            line[y] = alpha.scanLine(y)[x];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[std::clamp(i, 0, h - 1)];
        for (int y = 0; y < h; ++y) {
            alpha.scanLine(y)[x] = uchar(sum / window);
            sum += line[std::min(y + radius + 1, h - 1)] - line[std::max(y - radius, 0)];
        }
    }
}

// The blurred images, shared by every canvas of the process: a screen shows many shadows of the
// same size and colour (a week strip's days, a list's cards), and each is blurred only once.
// Costs are in kilobytes; paint() may run on a render thread.
QCache<QString, QImage> &sharedShadows()
{
    static QCache<QString, QImage> cache(16 * 1024);
    return cache;
}
QMutex g_sharedShadowsLock;

QImage blurredShadow(const QSize &pixels, qreal dpr, LUMAEShape::Shape shapeKind, const QRectF &shape,
                     double cornerRadius, double blur, const QColor &color)
{
    QImage alpha(pixels, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter p(&alpha);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.fillPath(LUMAEShape::outline(shapeKind, shape, cornerRadius), Qt::black);
    }
    // Three box passes approximate a Gaussian whose sigma is half the blur radius.
    const double sigma = blur / 2 * dpr;
    const int box = std::max(0, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    for (int i = 0; i < 3; ++i)
        boxBlur(alpha, box);
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        p.drawImage(0, 0, alpha);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(out.rect(), color);
    }
    out.setDevicePixelRatio(dpr);
    return out;
}

} // namespace

LUMAEShadowCanvas::LUMAEShadowCanvas(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &LUMAEShadowCanvas::changed, this, [this] { update(); });
}

void LUMAEShadowCanvas::setShape(LUMAEShape::Shape s)
{
    if (m_shape == s)
        return;
    m_shape = s;
    emit changed();
}

void LUMAEShadowCanvas::setCornerRadius(double r)
{
    if (m_cornerRadius == r)
        return;
    m_cornerRadius = r;
    emit changed();
}

void LUMAEShadowCanvas::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    emit changed();
}

void LUMAEShadowCanvas::setBlurRadius(double r)
{
    if (m_blur == r)
        return;
    m_blur = r;
    emit changed();
}

void LUMAEShadowCanvas::setSpread(double s)
{
    if (m_spread == s)
        return;
    m_spread = s;
    emit changed();
}

void LUMAEShadowCanvas::paint(QPainter *painter)
{
    if (m_color.alpha() == 0 || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QString key = QStringLiteral("%1x%2@%3/%4/%5/%6/%7/%8")
                            .arg(width())
                            .arg(height())
                            .arg(dpr)
                            .arg(int(m_shape))
                            .arg(m_cornerRadius)
                            .arg(m_blur)
                            .arg(m_spread)
                            .arg(m_color.name(QColor::HexArgb));
    if (key != m_cacheKey) {
        QMutexLocker locker(&g_sharedShadowsLock);
        if (const QImage *shared = sharedShadows().object(key)) {
            m_cache = *shared;
        } else {
            const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
            const QRectF shape = QRectF(0, 0, width(), height()).adjusted(m_spread, m_spread, -m_spread, -m_spread);
            m_cache = blurredShadow(pixels, dpr, m_shape, shape, m_cornerRadius, m_blur, m_color);
            sharedShadows().insert(key, new QImage(m_cache), std::max<qsizetype>(1, m_cache.sizeInBytes() / 1024));
        }
        m_cacheKey = key;
    }
    painter->drawImage(boundingRect(), m_cache);
}

} // namespace vessora::design

#include "moc_LUMAEShadowCanvas.cpp"
