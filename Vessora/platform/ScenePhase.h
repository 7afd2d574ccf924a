#pragma once

#include <QObject>

namespace vessora::platform {

enum class ScenePhase { Active, Inactive, Background };

// Tells when the app's window becomes active, inactive or hidden (changes only, never the
// initial value).
class ScenePhaseSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void phaseChanged(vessora::platform::ScenePhase phase);
};

} // namespace vessora::platform
