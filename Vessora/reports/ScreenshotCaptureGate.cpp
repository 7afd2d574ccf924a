/*
 * Keeps two independent memories: the last capture let through, and the last accepted bytes with
 * their time. Both are checked against the same 1200 ms window.
 */
#include "reports/ScreenshotCaptureGate.h"

namespace vessora::reports {

bool ScreenshotCaptureGate::withinCooldown(const QDateTime &since, const QDateTime &now)
{
    const qint64 elapsed = since.msecsTo(now);
    // Elapsed 1199 ms blocks, 1200 ms passes.
    return elapsed >= 0 && elapsed < kCooldownMs;
}

bool ScreenshotCaptureGate::shouldCapture(const QDateTime &now)
{
    if (m_lastCaptureAt && withinCooldown(*m_lastCaptureAt, now))
        return false;
    m_lastCaptureAt = now;
    return true;
}

bool ScreenshotCaptureGate::shouldAccept(const QByteArray &bytes, const QDateTime &now)
{
    if (m_lastPayloadAt && m_lastPayloadData && *m_lastPayloadData == bytes && withinCooldown(*m_lastPayloadAt, now))
        return false;
    m_lastPayloadAt = now;
    m_lastPayloadData = bytes;
    return true;
}

} // namespace vessora::reports
