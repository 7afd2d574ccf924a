#pragma once

// A list model over rows a screen's object has already computed: each row a map from role name
// to value (texts resolved or formatted, flags decided, identifiers built). The view binds the
// roles and never filters, sorts or derives anything itself.
//
// setRows() replaces the rows and says nothing when they are equal to the old ones. Rows whose
// "key" values (the record's id; rows without one all match) stand in the same order as before
// change in place, so a delegate keeps its state; any other change resets the list, and the count
// is announced only when it moves.

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vessora::core {

class RowListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `roles` names every value a row may carry, in role order.
    explicit RowListModel(QStringList roles, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<QVariantMap> &rows() const { return m_rows; }
    void setRows(QList<QVariantMap> rows);
    // One row's map (empty out of range), for QML and tests.
    Q_INVOKABLE QVariantMap row(int index) const;

signals:
    void countChanged();

private:
    QStringList m_roles;
    QList<QVariantMap> m_rows;
};

} // namespace vessora::core
