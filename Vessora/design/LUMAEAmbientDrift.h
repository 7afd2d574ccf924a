#pragma once

#include "design/LUMAEOffsetTransform.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

namespace vessora::platform {
class Appearance;
}

namespace vessora::design {

// The slow endless drift of a decorative layer: glides to (a, -0.65 a) and back over 14 s,
// forever, while it is visible with motion allowed; at rest under reduce motion.
class LUMAEAmbientDrift : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(double amplitude READ amplitude WRITE setAmplitude NOTIFY amplitudeChanged)
    Q_PROPERTY(bool drifting READ drifting NOTIFY driftingChanged)
public:
    explicit LUMAEAmbientDrift(QObject *parent = nullptr);
    ~LUMAEAmbientDrift() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    double amplitude() const { return m_amplitude; }
    void setAmplitude(double amplitude);
    bool drifting() const { return m_drifting; }
    // Where the layer stands between rest (0) and full offset (1).
    double position() const { return m_position; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void targetChanged();
    void amplitudeChanged();
    void driftingChanged();

private:
    void update();
    void startLoop();
    void settle(int durationMs);
    void apply(double position);

    QPointer<QQuickItem> m_target;
    QPointer<LUMAEOffsetTransform> m_transform;
    QPointer<platform::Appearance> m_appearance;
    double m_amplitude = 0;
    double m_position = 0;
    bool m_drifting = false;
    bool m_complete = false;
    QVariantAnimation *m_animation = nullptr;
};

} // namespace vessora::design
