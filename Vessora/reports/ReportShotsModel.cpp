#include "reports/ReportShotsModel.h"

namespace vessora::reports {

int ReportShotsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shots.size());
}

QVariant ReportShotsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_shots.size())
        return {};
    const CapturedScreenshot &shot = m_shots.at(index.row());
    switch (role) {
    case ShotIdRole:
        return shot.id.toString(QUuid::WithoutBraces);
    case SourceRole:
        return sourceFor(shot.id);
    case PositionRole:
        return index.row();
    default:
        return {};
    }
}

QHash<int, QByteArray> ReportShotsModel::roleNames() const
{
    return {{ShotIdRole, "shotId"}, {SourceRole, "source"}, {PositionRole, "position"}};
}

void ReportShotsModel::setShots(const QList<CapturedScreenshot> &shots)
{
    if (shots == m_shots)
        return;
    const int before = count();
    beginResetModel();
    m_shots = shots;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

QString ReportShotsModel::sourceFor(const QUuid &id)
{
    return QStringLiteral("image://%1/%2").arg(QLatin1String(kImageProvider), id.toString(QUuid::WithoutBraces));
}

} // namespace vessora::reports

#include "moc_ReportShotsModel.cpp"
