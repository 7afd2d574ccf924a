#pragma once

// A short list of resolved texts for a view: option rows, suggestions, answer rows, highlights,
// filter chips. Each row carries its key (or raw value), an optional label, the text, the
// accessibility identifier and a selected flag. Replacing the rows with a list of the same
// length reports changed rows only.

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vessora::packages {

struct TextRow {
    QString key;
    QString label;
    QString text;
    QString identifier;
    bool selected = false;

    bool operator==(const TextRow &) const = default;
};

class TextRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, TextRole, IdentifierRole, SelectedRole };

    explicit TextRowModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<TextRow> &rows() const { return m_rows; }
    void setRows(const QList<TextRow> &rows);
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void countChanged();

private:
    QList<TextRow> m_rows;
};

} // namespace vessora::packages
