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

    // What a queue file holds: the entries that decode, in file order, and how many did not.
    struct Decoded {
        QList<QueuedReport> entries;
        int skipped = 0;
        friend bool operator==(const Decoded &, const Decoded &) = default;
    };

    static QByteArray encodeList(const QList<QueuedReport> &list);
    // Every entry that decodes; an entry with a missing or bad field is skipped and counted.
    // Nothing when the text is not a JSON array.
    static std::optional<Decoded> decodeList(const QByteArray &json);

    friend bool operator==(const QueuedReport &, const QueuedReport &) = default;
};

} // namespace vessora::reports
