#pragma once

// The cooldown and duplicate filter of screenshot captures: a second capture within 1.2 s of the
// last one let through is refused, and so are the same image bytes again within 1.2 s.
// A moment earlier than the remembered one (the clock went back) never blocks.

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace vessora::reports {

class ScreenshotCaptureGate {
public:
    static constexpr qint64 kCooldownMs = 1200;

    // True (and remembers now) unless a capture was let through less than 1.2 s ago.
    bool shouldCapture(const QDateTime &now);
    // True (and remembers the bytes and now) unless the same bytes were accepted less than
    // 1.2 s ago.
    bool shouldAccept(const QByteArray &bytes, const QDateTime &now);

private:
    static bool withinCooldown(const QDateTime &since, const QDateTime &now);

    std::optional<QDateTime> m_lastCaptureAt;
    std::optional<QDateTime> m_lastPayloadAt;
    std::optional<QByteArray> m_lastPayloadData;
};

} // namespace vessora::reports
