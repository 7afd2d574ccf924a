#pragma once

// A list of report images for the views: one row per shot, oldest first, with its id and the
// address its picture is drawn from ("image://reportshots/<id>").

#include "reports/CapturedScreenshot.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vessora::reports {

class ReportShotsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Report image lists belong to the report coordinator")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { ShotIdRole = Qt::UserRole + 1, SourceRole, PositionRole };

    static constexpr auto kImageProvider = "reportshots";

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_shots.size()); }
    const QList<CapturedScreenshot> &shots() const { return m_shots; }
    // Replaces the rows; does nothing when the list is equal.
    void setShots(const QList<CapturedScreenshot> &shots);

    static QString sourceFor(const QUuid &id);

signals:
    void countChanged();

private:
    QList<CapturedScreenshot> m_shots;
};

} // namespace vessora::reports
