#pragma once

// The kind of a feedback report. Raw values "bug" and "idea", in that order.

#include <QList>
#include <QString>

#include <optional>

namespace vessora::reports {

enum class ReportKind { bug, idea };

QString rawValue(ReportKind kind);
// Exactly "bug" or "idea"; anything else gives nothing.
std::optional<ReportKind> reportKindFromRaw(const QString &raw);
QList<ReportKind> allReportKinds();

} // namespace vessora::reports
