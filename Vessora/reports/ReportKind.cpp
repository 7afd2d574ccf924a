/*
 * Maps a ReportKind to its raw text and back. The two functions are inverses for both kinds.
 */
#include "reports/ReportKind.h"

namespace vessora::reports {

QString rawValue(ReportKind kind)
{
    // Any value other than idea gives "bug".
    return kind == ReportKind::idea ? QStringLiteral("idea") : QStringLiteral("bug");
}

std::optional<ReportKind> reportKindFromRaw(const QString &raw)
{
    // An exact, case-sensitive match; "Bug" gives nothing.
    if (raw == QLatin1String("bug"))
        return ReportKind::bug;
    if (raw == QLatin1String("idea"))
        return ReportKind::idea;
    return std::nullopt;
}

QList<ReportKind> allReportKinds()
{
    return {ReportKind::bug, ReportKind::idea};
}

} // namespace vessora::reports
