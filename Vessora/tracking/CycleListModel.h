#pragma once

// The cycle history's periods list, newest first: each cycle's start, its length or the
// current-cycle text, its bleeding days, whether it is left out of the forecast (finished
// cycles only have the switch) and whether the "not used for predictions" note shows.

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vessora::tracking {

struct CycleRow {
    QString id;        // the day key of the start
    QString startText;
    QString lengthText;
    QString bleedText;
    bool hasLength = false;
    bool excluded = false;
    bool omittedNote = false;
    friend bool operator==(const CycleRow &, const CycleRow &) = default;
};

class CycleListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by HistoryController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        StartTextRole,
        LengthTextRole,
        BleedTextRole,
        HasLengthRole,
        ExcludedRole,
        OmittedNoteRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<CycleRow> rows);
    const std::vector<CycleRow> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<CycleRow> m_rows;
};

} // namespace vessora::tracking
