#pragma once

// The JSON body of a report upload: twelve keys in a fixed order ("app", "type", "title", "text",
// "screenshots", "version", "build", "device", "os", "language", "screen", "created_at"), each
// screenshot as {"filename":"shot-<n>.jpg","mime":"image/jpeg","data_base64":…}. Compact output.
// The body bytes are what is uploaded and what the offline queue keeps.

#include "core/AppLanguage.h"
#include "platform/AppInfo.h"
#include "reports/CapturedScreenshot.h"
#include "reports/ReportKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vessora::reports {

struct ReportPayloadInput {
    ReportKind kind = ReportKind::bug;
    QString text; // sent as given
    QList<CapturedScreenshot> screenshots;
    core::AppLanguage language = core::AppLanguage::vi;
    QString screen;
    QDateTime createdAt;
    platform::AppInfo appInfo;
};

// The brand word sent as "app".
inline constexpr char16_t kReportAppName[] = u"LUMÁE";

// The title of a report: the first line of the trimmed text, cut just after its first ".", "!"
// or "?", then cut to 140 characters (grapheme clusters). A blank text gives "Bug report" or
// "Feature idea".
QString reportTitle(const QString &text, ReportKind kind);

// "2026-03-15T02:00:00Z": UTC, whole seconds.
QString reportTimestamp(const QDateTime &moment);

QByteArray buildReportPayload(const ReportPayloadInput &input);

} // namespace vessora::reports
