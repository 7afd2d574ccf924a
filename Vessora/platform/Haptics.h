#pragma once

#include <QObject>

namespace vessora::platform {

// Touch feedback. A desktop has no haptic engine, so playing is a no-op that is counted:
// tests and the component gallery read how many light impacts and selection ticks played.
// Whether to play at all (none under reduce motion) is the caller's rule.
class Haptics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int lightImpactCount READ lightImpactCount NOTIFY lightImpactCountChanged)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY selectionCountChanged)
public:
    using QObject::QObject;

    int lightImpactCount() const { return m_lightImpacts; }
    int selectionCount() const { return m_selections; }

    // A light impact (intensity 0.55 on the phone).
    Q_INVOKABLE void lightImpact();
    // A selection tick.
    Q_INVOKABLE void selection();
    Q_INVOKABLE void resetCounts();

    // The instance the app's components play on; a default one is made on first use.
    static Haptics *instance();
    static void setInstance(Haptics *haptics);

signals:
    void lightImpactCountChanged();
    void selectionCountChanged();

private:
    int m_lightImpacts = 0;
    int m_selections = 0;
};

} // namespace vessora::platform
