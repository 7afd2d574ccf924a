/*
 * Reports whether the network is usable, once at start and then on every reachability change,
 * using QNetworkInformation's backend when one loads.
 */
#include "platform/DesktopReachability.h"

#include <QNetworkInformation>
#include <QTimer>

namespace vessora::platform {

namespace {

// Only Disconnected counts as unusable. Unknown counts as usable, so queued work is still tried.
bool usable(QNetworkInformation::Reachability reachability)
{
    // Local and site reachability count too: the report collector may live on the local network.
    return reachability == QNetworkInformation::Reachability::Online
        || reachability == QNetworkInformation::Reachability::Site
        || reachability == QNetworkInformation::Reachability::Local
        || reachability == QNetworkInformation::Reachability::Unknown;
}

} // namespace

void DesktopReachability::start()
{
    // Repeated calls do nothing, so the change handler is connected only once.
    if (m_started)
        return;
    m_started = true;
    QNetworkInformation *info = nullptr;
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        info = QNetworkInformation::instance();
    if (info) {
        connect(info, &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability r) { emit pathUpdated(usable(r)); });
    }
    const bool now = info ? usable(info->reachability()) : true;
    // The first report is queued to the event loop, so handlers connected right after start()
    // still receive it.
    QTimer::singleShot(0, this, [this, now] { emit pathUpdated(now); });
}

} // namespace vessora::platform

#include "moc_DesktopReachability.cpp"
