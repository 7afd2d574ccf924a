#pragma once

// The saved, unsent report ("draft.json"): the form's kind, its text as typed and its images as
// base64 JPEG texts, in order.

#include "reports/ReportKind.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vessora::reports {

struct ReportDraft {
    ReportKind kind = ReportKind::bug;
    QString text;
    QStringList screenshotsBase64;

    // {"kind":…,"text":…,"screenshotsBase64":[…]}, compact.
    QByteArray toJson() const;
    // Every key is required; anything else gives nothing.
    static std::optional<ReportDraft> fromJson(const QByteArray &json);

    friend bool operator==(const ReportDraft &, const ReportDraft &) = default;
};

} // namespace vessora::reports
