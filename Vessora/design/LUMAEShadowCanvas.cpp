#include "design/LUMAEShadowCanvas.h"

#include <QPainter>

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

LUMAEShadowCanvas::LUMAEShadowCanvas(QQuickItem *parent) : LUMAEPrerenderedItem(parent)
{
    connect(this, &LUMAEShadowCanvas::changed, this, &LUMAEShadowCanvas::contentChanged);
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

LUMAEPrerenderedItem::Drawing LUMAEShadowCanvas::drawing() const
{
    if (m_color.alpha() == 0 || width() <= 0 || height() <= 0)
        return {};
    const qreal dpr = pixelRatio();
    Drawing result;
    result.key = QStringLiteral("shadow|%1x%2/%3/%4/%5/%6/%7")
                     .arg(keyNumber(width()), keyNumber(height()))
                     .arg(int(m_shape))
                     .arg(keyNumber(m_cornerRadius), keyNumber(m_blur), keyNumber(m_spread), m_color.name(QColor::HexArgb));
    result.paint = [bounds = boundingRect(), dpr, shape = m_shape, cornerRadius = m_cornerRadius, blur = m_blur,
                    spread = m_spread, color = m_color](QPainter *painter) {
        const QSize pixels(int(std::ceil(bounds.width() * dpr)), int(std::ceil(bounds.height() * dpr)));
        const QRectF outline = bounds.adjusted(spread, spread, -spread, -spread);
        painter->drawImage(bounds, blurredShadow(pixels, dpr, shape, outline, cornerRadius, blur, color));
    };
    return result;
}

} // namespace vessora::design

#include "moc_LUMAEShadowCanvas.cpp"
