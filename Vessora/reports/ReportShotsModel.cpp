/*
 * Keeps the report's shots and exposes them as rows giving each shot's bare id, image address and
 * index; setShots signals only when the rows change.
 */
#include "reports/ReportShotsModel.h"

namespace vessora::reports {

const core::ListRoles<ReportShotRow> &ReportShotRow::roles()
{
    static const core::ListRoles<ReportShotRow> table{
        {"shotId", [](const ReportShotRow &row) { return row.key.toString(QUuid::WithoutBraces); }},
        {"source", [](const ReportShotRow &row) { return ReportShotsModel::sourceFor(row.key); }},
        {"position", &ReportShotRow::position},
    };
    return table;
}

void ReportShotsModel::setShots(const QList<CapturedScreenshot> &shots)
{
    m_shots = shots;
    QList<ReportShotRow> rows;
    rows.reserve(shots.size());
    for (const CapturedScreenshot &shot : shots)
        rows.append({shot.id, int(rows.size())});
    // Rows compare only ids and positions, so changed bytes under the same ids update m_shots
    // silently.
    if (rows == this->rows())
        return;
    setRows(std::move(rows));
    emit shotsChanged();
}

QString ReportShotsModel::sourceFor(const QUuid &id)
{
    return QStringLiteral("image://%1/%2").arg(QLatin1String(kImageProvider), id.toString(QUuid::WithoutBraces));
}

} // namespace vessora::reports

#include "moc_ReportShotsModel.cpp"
