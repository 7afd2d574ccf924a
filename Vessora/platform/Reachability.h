#pragma once

#include <QObject>

namespace vessora::platform {

// Tells whether a usable network path exists: once with the state at start(), then on every
// change, always on the main thread. A hint only: a failed request is the real signal.
class Reachability : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Begins watching; the current state follows soon after, from the event loop.
    virtual void start() = 0;

signals:
    void pathUpdated(bool usable);
};

} // namespace vessora::platform
