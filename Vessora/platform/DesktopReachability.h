#pragma once

#include "platform/Reachability.h"

namespace vessora::platform {

// Reachability from QNetworkInformation (NetworkManager, else glib). Without a working backend
// the network counts as usable, so queued work is still tried.
class DesktopReachability : public Reachability
{
    Q_OBJECT
public:
    using Reachability::Reachability;
    void start() override;

private:
    bool m_started = false;
};

} // namespace vessora::platform
