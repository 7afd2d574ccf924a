#pragma once

// One report waiting in the offline queue ("pending.json", a JSON array oldest first): its id,
// the complete body to send again unchanged, when it was queued and how many flushes failed it.
// Dates are seconds since 2001-01-01 00:00:00 UTC, ids upper-case hyphenated, the body base64.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QUuid>

#include <optional>

namespace vessora::reports {

struct QueuedReport {
    QUuid id;
    QByteArray payloadJSON;
    QDateTime createdAt;
    int attempts = 0;

    static QByteArray encodeList(const QList<QueuedReport> &list);
    // The whole list, or nothing when any part of it does not decode.
    static std::optional<QList<QueuedReport>> decodeList(const QByteArray &json);

    friend bool operator==(const QueuedReport &, const QueuedReport &) = default;
};

} // namespace vessora::reports
