#include "design/LUMAEShadowCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vessora::design {

namespace {

// One pass of a box blur of the given radius over an 8-bit alpha image, rows then columns; the
// window is clamped at the image's edges. The column pass runs down whole rows at once, a
// running sum per column, reading the rows of a copy of the row pass's result.
void shadowBoxBlur(QImage &alpha, int radius)
{
    if (radius < 1)
        return;
    const int w = alpha.width();
    const int h = alpha.height();
    const qsizetype stride = alpha.bytesPerLine();
    uchar *const bits = alpha.bits();
    const int window = 2 * radius + 1;
    std::vector<int> line(w);
    for (int y = 0; y < h; ++y) {
        uchar *row = bits + y * stride;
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
    const std::vector<uchar> source(bits, bits + h * stride);
    const auto sourceRow = [&](int y) { return source.data() + std::clamp(y, 0, h - 1) * stride; };
    std::vector<int> sums(w, 0);
    for (int i = -radius; i <= radius; ++i) {
        const uchar *row = sourceRow(i);
        for (int x = 0; x < w; ++x)
            sums[x] += row[x];
    }
    for (int y = 0; y < h; ++y) {
        uchar *out = bits + y * stride;
        const uchar *entering = sourceRow(y + radius + 1);
        const uchar *leaving = sourceRow(y - radius);
        for (int x = 0; x < w; ++x) {
            out[x] = uchar(sums[x] / window);
            sums[x] += entering[x] - leaving[x];
        }
    }
}

// The box radius of the three passes that approximate a Gaussian whose sigma is half the blur
// radius, in pixels.
int shadowBoxRadius(double blur, qreal dpr)
{
    const double sigma = blur / 2 * dpr;
    return std::max(0, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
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
    const int box = shadowBoxRadius(blur, dpr);
    for (int i = 0; i < 3; ++i)
        shadowBoxBlur(alpha, box);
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

// The length a canvas side is painted at, and the pixels kept at either end of it, for a side
// of `length` points whose shape rounds off `margin` points from either end: a side long enough
// to stretch is painted shorter by whole points (whole pixels too, so its far end falls on the
// pixels it falls on in the long canvas) and keeps everything but a stretch of identical lines
// in its middle.
std::pair<double, int> shadowSlice(double length, double margin, qreal dpr)
{
    const double shortest = 2 * margin + 2;
    if (length <= shortest + 1)
        return {length, 0};
    int cut = int(std::floor(length - shortest));
    while (cut > 0 && std::abs(cut * dpr - std::round(cut * dpr)) > 1e-6)
        --cut;
    if (cut <= 0)
        return {length, 0};
    return {length - cut, int(std::floor(margin * dpr))};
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

LUMAEShadowCanvas::Slices LUMAEShadowCanvas::slicesFor(QSizeF size, qreal dpr, LUMAEShape::Shape shape,
                                                        double cornerRadius, double blur, double spread)
{
    Slices slices{size, {}};
    if (shape == LUMAEShape::Circle)
        return slices;
    // Where the blurred outline stops changing along a side: past the spread, the corner and
    // what the blur reaches of it (and a point for the antialiased edge).
    const QSizeF outline = size - QSizeF(2 * spread, 2 * spread);
    const double half = std::min(outline.width(), outline.height()) / 2;
    const double corner = shape == LUMAEShape::Capsule ? half : std::clamp(cornerRadius, 0.0, std::max(0.0, half));
    const double reach = std::ceil(3 * shadowBoxRadius(blur, dpr) / dpr);
    const double margin = spread + corner + reach + 1;
    const auto [width, horizontal] = shadowSlice(size.width(), margin, dpr);
    const auto [height, vertical] = shadowSlice(size.height(), margin, dpr);
    slices.paintedSize = QSizeF(width, height);
    slices.insets = QMargins(horizontal, vertical, horizontal, vertical);
    return slices;
}

QImage LUMAEShadowCanvas::paintShadow(QSize pixels, qreal dpr, LUMAEShape::Shape shape, const QRectF &bounds,
                                      double cornerRadius, double blur, double spread, const QColor &color)
{
    return blurredShadow(pixels, dpr, shape, bounds.adjusted(spread, spread, -spread, -spread), cornerRadius, blur,
                         color);
}

LUMAEPrerenderedItem::Drawing LUMAEShadowCanvas::drawing() const
{
    if (m_color.alpha() == 0 || width() <= 0 || height() <= 0)
        return {};
    const qreal dpr = pixelRatio();
    const Slices slices = slicesFor(size(), dpr, m_shape, m_cornerRadius, m_blur, m_spread);
    Drawing result;
    result.key = QStringLiteral("shadow|%1x%2/%3/%4/%5/%6/%7")
                     .arg(keyNumber(slices.paintedSize.width()), keyNumber(slices.paintedSize.height()))
                     .arg(int(m_shape))
                     .arg(keyNumber(m_cornerRadius), keyNumber(m_blur), keyNumber(m_spread), m_color.name(QColor::HexArgb));
    if (!slices.insets.isNull()) {
        result.paintedSize = slices.paintedSize;
        result.slices = slices.insets;
    }
    // The blurred image goes into the painted image pixel for pixel.
    result.paint = [bounds = QRectF(QPointF(0, 0), slices.paintedSize), dpr, shape = m_shape,
                    cornerRadius = m_cornerRadius, blur = m_blur, spread = m_spread, color = m_color](QPainter *painter) {
        const QSize pixels(int(std::ceil(bounds.width() * dpr)), int(std::ceil(bounds.height() * dpr)));
        painter->drawImage(QRectF(QPointF(0, 0), QSizeF(pixels) / dpr),
                           paintShadow(pixels, dpr, shape, bounds, cornerRadius, blur, spread, color));
    };
    return result;
}

} // namespace vessora::design

#include "moc_LUMAEShadowCanvas.cpp"
