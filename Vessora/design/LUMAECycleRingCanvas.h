#pragma once

// The cycle ring's geometry and its drawing: the faint track, the copper arc that grows
// clockwise from the top, the sage fertile dots and the plum marker riding the arc's tip.
// The QML ring animates `animatedProgress` and `decorationOpacity`; this item paints them.

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::design {

namespace ring {
// Absent stays absent; otherwise limited to 0 ... 1 (NaN counts as 0).
std::optional<double> clampedProgress(std::optional<double> progress);
// A QML value: undefined, null or a non-number is absent.
std::optional<double> progressFromVariant(const QVariant &value);
// Centre of a fertile dot inside the size × size square: f = 0 top, 0.25 right, 0.5 bottom.
QPointF fertileDotCenter(double size, double fraction);
// The arc's gradient spans at least 18 degrees: max(progress, 0.05) × 360.
double gradientSpanDegrees(double animatedProgress);
// The marker's rotation about the centre, clockwise from the top.
double markerRotationDegrees(double animatedProgress);
} // namespace ring

class LUMAECycleRingCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double ringSize READ ringSize WRITE setRingSize NOTIFY changed)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)
    Q_PROPERTY(bool hasProgress READ hasProgress WRITE setHasProgress NOTIFY changed)
    Q_PROPERTY(double animatedProgress READ animatedProgress WRITE setAnimatedProgress NOTIFY changed)
    Q_PROPERTY(double decorationOpacity READ decorationOpacity WRITE setDecorationOpacity NOTIFY changed)
    Q_PROPERTY(QVariantList fertileFractions READ fertileFractions WRITE setFertileFractions NOTIFY changed)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY changed)
    Q_PROPERTY(QColor gradientStart READ gradientStart WRITE setGradientStart NOTIFY changed)
    Q_PROPERTY(QColor gradientEnd READ gradientEnd WRITE setGradientEnd NOTIFY changed)
    Q_PROPERTY(QColor dotRimColor READ dotRimColor WRITE setDotRimColor NOTIFY changed)
    Q_PROPERTY(QColor dotColor READ dotColor WRITE setDotColor NOTIFY changed)
    Q_PROPERTY(QColor markerColor READ markerColor WRITE setMarkerColor NOTIFY changed)
public:
    explicit LUMAECycleRingCanvas(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    double ringSize() const { return m_size; }
    void setRingSize(double v) { set(m_size, v); }
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double v) { set(m_lineWidth, v); }
    bool hasProgress() const { return m_hasProgress; }
    void setHasProgress(bool v);
    double animatedProgress() const { return m_progress; }
    void setAnimatedProgress(double v) { set(m_progress, v); }
    double decorationOpacity() const { return m_decoration; }
    void setDecorationOpacity(double v) { set(m_decoration, v); }
    QVariantList fertileFractions() const { return m_fractions; }
    void setFertileFractions(const QVariantList &v);
    QColor trackColor() const { return m_track; }
    void setTrackColor(const QColor &c) { setColor(m_track, c); }
    QColor gradientStart() const { return m_start; }
    void setGradientStart(const QColor &c) { setColor(m_start, c); }
    QColor gradientEnd() const { return m_end; }
    void setGradientEnd(const QColor &c) { setColor(m_end, c); }
    QColor dotRimColor() const { return m_dotRim; }
    void setDotRimColor(const QColor &c) { setColor(m_dotRim, c); }
    QColor dotColor() const { return m_dot; }
    void setDotColor(const QColor &c) { setColor(m_dot, c); }
    QColor markerColor() const { return m_marker; }
    void setMarkerColor(const QColor &c) { setColor(m_marker, c); }

signals:
    void changed();

private:
    void set(double &field, double value);
    void setColor(QColor &field, const QColor &value);

    double m_size = 204;
    double m_lineWidth = 8;
    bool m_hasProgress = false;
    double m_progress = 0;
    double m_decoration = 0;
    QVariantList m_fractions;
    QColor m_track, m_start, m_end, m_dotRim, m_dot, m_marker;
};

} // namespace vessora::design
