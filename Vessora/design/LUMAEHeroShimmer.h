/*
 * A painted item whose phase runs once from a start to an end value after the component completes.
 * hasRun turns true when that run begins and never turns back.
 */
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

// The single light band that sweeps once across hero artwork.
class LUMAEHeroShimmer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool hasRun READ hasRun NOTIFY hasRunChanged)
public:
    explicit LUMAEHeroShimmer(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    double phase() const { return m_phase; }
    bool hasRun() const { return m_hasRun; }

signals:
    void phaseChanged();
    void hasRunChanged();

protected:
    void componentComplete() override;

private:
    void setPhase(double phase);
    // The band's left edge as a fraction of the width. Only the animation sets it.
    double m_phase;
    bool m_hasRun = false;
};

} // namespace vessora::design
