#include "design/LUMAEShape.h"

#include "design/LUMAEMotion.h"
#include "platform/Appearance.h"

#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace vessora::design {

namespace {

QPainterPath shapePath(LUMAEShape::Shape shape, const QRectF &rect, double cornerRadius)
{
    QPainterPath path;
    switch (shape) {
    case LUMAEShape::Circle: {
        const double d = std::min(rect.width(), rect.height());
        path.addEllipse(QRectF(rect.center() - QPointF(d / 2, d / 2), QSizeF(d, d)));
        break;
    }
    case LUMAEShape::Capsule: {
        const double r = std::min(rect.width(), rect.height()) / 2;
        path.addRoundedRect(rect, r, r);
        break;
    }
    case LUMAEShape::RoundedRect: {
        const double r = std::clamp(cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
        path.addRoundedRect(rect, r, r);
        break;
    }
    }
    return path;
}

QLinearGradient gradientFor(const QRectF &rect, QPointF from, QPointF to, const QVariantList &colors,
                            const QVariantList &positions)
{
    QLinearGradient g(rect.left() + from.x() * rect.width(), rect.top() + from.y() * rect.height(),
                      rect.left() + to.x() * rect.width(), rect.top() + to.y() * rect.height());
    const qsizetype n = colors.size();
    for (qsizetype i = 0; i < n; ++i) {
        const double pos = i < positions.size() ? positions[i].toDouble() : (n == 1 ? 0.0 : double(i) / double(n - 1));
        g.setColorAt(std::clamp(pos, 0.0, 1.0), colors[i].value<QColor>());
    }
    return g;
}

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

} // namespace

// ---- LUMAEShape

LUMAEShape::LUMAEShape(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &LUMAEShape::changed, this, [this] { update(); });
}

#define LUMAE_SETTER(Setter, Type, field)                                                                               \
    void LUMAEShape::Setter(Type value)                                                                                 \
    {                                                                                                                   \
        if (field == value)                                                                                             \
            return;                                                                                                     \
        field = value;                                                                                                  \
        emit changed();                                                                                                 \
    }
LUMAE_SETTER(setShape, Shape, m_shape)
LUMAE_SETTER(setCornerRadius, double, m_cornerRadius)
LUMAE_SETTER(setFillColor, const QColor &, m_fill)
LUMAE_SETTER(setGradientColors, const QVariantList &, m_gradient)
LUMAE_SETTER(setGradientPositions, const QVariantList &, m_positions)
LUMAE_SETTER(setGradientFrom, QPointF, m_from)
LUMAE_SETTER(setGradientTo, QPointF, m_to)
LUMAE_SETTER(setStrokeColor, const QColor &, m_stroke)
LUMAE_SETTER(setStrokeGradientColors, const QVariantList &, m_strokeGradient)
LUMAE_SETTER(setStrokeWidth, double, m_strokeWidth)
LUMAE_SETTER(setDashPattern, const QVariantList &, m_dash)
#undef LUMAE_SETTER

void LUMAEShape::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = boundingRect();
    if (bounds.isEmpty())
        return;

    const QPainterPath fillPath = shapePath(m_shape, bounds, m_cornerRadius);
    if (!m_gradient.isEmpty())
        painter->fillPath(fillPath, gradientFor(bounds, m_from, m_to, m_gradient, m_positions));
    else if (m_fill.alpha() > 0)
        painter->fillPath(fillPath, m_fill);

    const bool hasStroke = m_strokeWidth > 0 && (m_stroke.alpha() > 0 || !m_strokeGradient.isEmpty());
    if (!hasStroke)
        return;
    // Inside the bounds: the centre line runs half a width in from the edge.
    const double half = m_strokeWidth / 2;
    const QRectF inner = bounds.adjusted(half, half, -half, -half);
    const QPainterPath strokePath = shapePath(m_shape, inner, std::max(0.0, m_cornerRadius - half));
    QPen pen;
    pen.setWidthF(m_strokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (!m_strokeGradient.isEmpty())
        pen.setBrush(gradientFor(bounds, m_from, m_to, m_strokeGradient, {}));
    else
        pen.setColor(m_stroke);
    if (!m_dash.isEmpty()) {
        QList<qreal> pattern;
        for (const QVariant &v : m_dash)
            pattern.append(v.toDouble() / m_strokeWidth); // Qt measures dashes in pen widths
        pen.setDashPattern(pattern);
    }
    painter->strokePath(strokePath, pen);
}

// ---- LUMAEShadowCanvas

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
        const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
        QImage alpha(pixels, QImage::Format_Alpha8);
        alpha.fill(0);
        {
            QPainter p(&alpha);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            const QRectF shape = QRectF(0, 0, width(), height()).adjusted(m_spread, m_spread, -m_spread, -m_spread);
            p.fillPath(shapePath(m_shape, shape, m_cornerRadius), Qt::black);
        }
        // Three box passes approximate a Gaussian whose sigma is half the blur radius.
        const double sigma = m_blur / 2 * dpr;
        const int box = std::max(0, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
        for (int i = 0; i < 3; ++i)
            boxBlur(alpha, box);
        QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        {
            QPainter p(&out);
            p.drawImage(0, 0, alpha);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(out.rect(), m_color);
        }
        out.setDevicePixelRatio(dpr);
        m_cache = out;
        m_cacheKey = key;
    }
    painter->drawImage(boundingRect(), m_cache);
}

// ---- LUMAEHeroShimmer

LUMAEHeroShimmer::LUMAEHeroShimmer(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_phase(motion::kShimmerStartPhase)
{
    setAntialiasing(true);
}

void LUMAEHeroShimmer::setPhase(double phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
    update();
}

void LUMAEHeroShimmer::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // With reduce motion on there is no band and no run; a later switch does not start it.
    if (platform::Appearance::instance()->reduceMotion() || m_hasRun)
        return;
    m_hasRun = true;
    emit hasRunChanged();
    setPhase(motion::kShimmerStartPhase);
    auto *group = new QSequentialAnimationGroup(this);
    group->addPause(motion::kShimmerDelayMs);
    auto *anim = new QVariantAnimation(group);
    anim->setStartValue(motion::kShimmerStartPhase);
    anim->setEndValue(motion::kShimmerEndPhase);
    anim->setDuration(motion::kShimmerDurationMs);
    anim->setEasingCurve(motion::easeInOut());
    connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setPhase(v.toDouble()); });
    group->addAnimation(anim);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void LUMAEHeroShimmer::paint(QPainter *painter)
{
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0 || platform::Appearance::instance()->reduceMotion())
        return;
    const QRectF band(m_phase * w, 0, 0.65 * w, h);
    if (!band.intersects(boundingRect()))
        return;
    QLinearGradient g(band.topLeft(), band.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(0.5, QColor::fromRgbF(1, 1, 1, 0.16f));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setClipRect(boundingRect());
    painter->fillRect(band, g);
}

} // namespace vessora::design

namespace vessora::design {

LUMAERadialGlow::LUMAERadialGlow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &LUMAERadialGlow::changed, this, [this] { update(); });
}

void LUMAERadialGlow::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    emit changed();
}

void LUMAERadialGlow::setCenter(QPointF p)
{
    if (m_center == p)
        return;
    m_center = p;
    emit changed();
}

void LUMAERadialGlow::setStartRadius(double r)
{
    if (m_start == r)
        return;
    m_start = r;
    emit changed();
}

void LUMAERadialGlow::setEndRadius(double r)
{
    if (m_end == r)
        return;
    m_end = r;
    emit changed();
}

void LUMAERadialGlow::paint(QPainter *painter)
{
    if (m_end <= 0 || m_color.alpha() == 0)
        return;
    const QPointF c(m_center.x() * width(), m_center.y() * height());
    QRadialGradient g(c, m_end);
    QColor clear = m_color;
    clear.setAlpha(0);
    const double startAt = std::clamp(m_start / m_end, 0.0, 1.0);
    g.setColorAt(0, m_color);
    g.setColorAt(startAt, m_color);
    g.setColorAt(1, clear);
    painter->fillRect(boundingRect(), g);
}

} // namespace vessora::design
