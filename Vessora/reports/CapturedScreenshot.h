#pragma once

// One image of a report: a JPEG with its own id and the moment it was captured, picked or
// restored from a draft.

#include <QByteArray>
#include <QDateTime>
#include <QUuid>

namespace vessora::reports {

struct CapturedScreenshot {
    QUuid id;
    QByteArray jpegData;
    QDateTime capturedAt;

    // A new shot with a new id.
    static CapturedScreenshot make(QByteArray jpeg, QDateTime at)
    {
        return {QUuid::createUuid(), std::move(jpeg), std::move(at)};
    }

    friend bool operator==(const CapturedScreenshot &, const CapturedScreenshot &) = default;
};

} // namespace vessora::reports
