#pragma once

// A list model over typed rows a screen's object has already computed (texts resolved, flags
// decided, identifiers built): the view binds the roles and never filters, sorts or derives.
//
// A row is a plain struct with a defaulted operator== and one role table:
//
//     struct CycleRow {
//         QString key;
//         QString startText;
//         bool excluded = false;
//         friend bool operator==(const CycleRow &, const CycleRow &) = default;
//         static const core::ListRoles<CycleRow> &roles();
//     };
//     const core::ListRoles<CycleRow> &CycleRow::roles()
//     {
//         static const core::ListRoles<CycleRow> table{
//             {"cycleId", &CycleRow::key},
//             {"startText", &CycleRow::startText},
//             {"excluded", [](const CycleRow &row) { return row.excluded; }},
//         };
//         return table;
//     }
//
// A typed model's class names its base with VESSORA_LIST_MODEL(Row), so that moc and the QML
// type registrar, which cannot follow a template, see ListModelBase (the meta-object the two
// share) and QML knows the model's `count` and `row()`:
//
//     class CycleListModel : public VESSORA_LIST_MODEL(CycleRow) { Q_OBJECT ... };
//
// Role numbers follow the table's order from Qt::UserRole + 1. A row is identified by its `key`
// (a member or a `key()` function, of any comparable type) when it has one; rows without one all
// match.
//
// setRows() applies one rule:
//   - rows equal to the old ones: nothing is said;
//   - the same keys in the same order: dataChanged for each row that changed, nothing else;
//   - (keyed rows only) the old keys a contiguous run inside the new ones: rows inserted before
//     and/or after that run (front first), then dataChanged for the kept rows that changed;
//   - (keyed rows only) the new keys a contiguous run inside the old ones: rows removed before
//     and/or after it (front first), then dataChanged for the kept rows that changed;
//   - anything else: the list is reset.
// `count` is announced once, after the rows are in, and only when it moved.

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>

namespace vessora::core {

// What every typed list shows QML: its count, and one row's values by role name.
class ListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }
    // One row's values by role name (empty out of range), for QML and tests.
    Q_INVOKABLE QVariantMap row(int index) const;

signals:
    void countChanged();

protected:
    // Emits dataChanged for one row (all roles).
    void rowChanged(int row);
};

// One role: its name and how a row's value is read (a member pointer or a function of the row).
template<class Row>
struct ListRole {
    QByteArray name;
    std::function<QVariant(const Row &)> value;

    template<class T>
    ListRole(const char *roleName, T Row::*member)
        : name(roleName)
        , value([member](const Row &row) { return asVariant(row.*member); })
    {
    }

    template<class F>
        requires std::invocable<const F &, const Row &>
    ListRole(const char *roleName, F read)
        : name(roleName)
        , value([read](const Row &row) { return asVariant(read(row)); })
    {
    }

private:
    template<class T>
    static QVariant asVariant(const T &value)
    {
        if constexpr (std::is_same_v<T, QVariant>)
            return value;
        else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<QObject, std::remove_pointer_t<T>>)
            return QVariant::fromValue<QObject *>(value);
        else
            return QVariant::fromValue(value);
    }
};

template<class Row>
using ListRoles = QList<ListRole<Row>>;

namespace list_model_detail {

template<class Row>
concept HasKeyFunction = requires(const Row &row) { row.key(); };
template<class Row>
concept HasKeyMember = requires(const Row &row) { row.key; } && !HasKeyFunction<Row>;
template<class Row>
concept Keyed = HasKeyFunction<Row> || HasKeyMember<Row>;

template<Keyed Row>
auto keyOf(const Row &row)
{
    if constexpr (HasKeyFunction<Row>)
        return row.key();
    else
        return row.key;
}

// Where `inner`'s keys stand as one contiguous run inside `outer`'s, if they do.
template<class Row>
std::optional<qsizetype> runStart(const QList<Row> &inner, const QList<Row> &outer)
{
    const qsizetype span = inner.size();
    if (span == 0 || span > outer.size())
        return std::nullopt;
    for (qsizetype start = 0; start + span <= outer.size(); ++start) {
        if (!(keyOf(outer.at(start)) == keyOf(inner.at(0))))
            continue;
        qsizetype i = 1;
        while (i < span && keyOf(outer.at(start + i)) == keyOf(inner.at(i)))
            ++i;
        if (i == span)
            return start;
    }
    return std::nullopt;
}

} // namespace list_model_detail

template<class Row>
class ListModel : public ListModelBase {
public:
    using ListModelBase::ListModelBase;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const ListRoles<Row> &roles = Row::roles();
        const qsizetype column = role - Qt::UserRole - 1;
        if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= roles.size())
            return {};
        return roles.at(column).value(m_rows.at(index.row()));
    }

    QHash<int, QByteArray> roleNames() const override
    {
        const ListRoles<Row> &roles = Row::roles();
        QHash<int, QByteArray> names;
        for (qsizetype i = 0; i < roles.size(); ++i)
            names.insert(Qt::UserRole + 1 + int(i), roles.at(i).name);
        return names;
    }

    // The role number of a role name (0 when the table has no such role).
    static int roleOf(QByteArrayView name)
    {
        const ListRoles<Row> &roles = Row::roles();
        for (qsizetype i = 0; i < roles.size(); ++i) {
            if (roles.at(i).name == name)
                return Qt::UserRole + 1 + int(i);
        }
        return 0;
    }

    const QList<Row> &rows() const { return m_rows; }
    const Row &at(int index) const { return m_rows.at(index); }

    void setRows(QList<Row> rows)
    {
        if (rows == m_rows)
            return;
        const qsizetype before = m_rows.size();
        if (!applyInPlace(rows))
            reset(std::move(rows));
        if (m_rows.size() != before)
            emit countChanged();
    }

private:
    bool applyInPlace(QList<Row> &rows)
    {
        if (rows.size() == m_rows.size() && sameKeys(rows)) {
            updateFrom(rows, 0, 0, rows.size());
            return true;
        }
        if constexpr (list_model_detail::Keyed<Row>) {
            if (const auto start = list_model_detail::runStart(m_rows, rows)) {
                const qsizetype kept = m_rows.size();
                insert(0, rows.mid(0, *start));
                insert(m_rows.size(), rows.mid(*start + kept));
                updateFrom(rows, *start, *start, kept);
                return true;
            }
            if (const auto start = list_model_detail::runStart(rows, m_rows)) {
                const qsizetype kept = rows.size();
                remove(0, *start);
                remove(kept, m_rows.size() - kept);
                updateFrom(rows, 0, 0, kept);
                return true;
            }
        }
        return false;
    }

    bool sameKeys(const QList<Row> &rows) const
    {
        if constexpr (list_model_detail::Keyed<Row>) {
            for (qsizetype i = 0; i < rows.size(); ++i) {
                if (!(list_model_detail::keyOf(rows.at(i)) == list_model_detail::keyOf(m_rows.at(i))))
                    return false;
            }
        }
        return true;
    }

    // Takes `count` rows of `rows` from `from` into the model's rows from `at`, announcing each
    // that changed.
    void updateFrom(QList<Row> &rows, qsizetype from, qsizetype at, qsizetype count)
    {
        for (qsizetype i = 0; i < count; ++i) {
            if (rows.at(from + i) == m_rows.at(at + i))
                continue;
            m_rows[at + i] = std::move(rows[from + i]);
            rowChanged(int(at + i));
        }
    }

    void insert(qsizetype at, QList<Row> added)
    {
        if (added.isEmpty())
            return;
        beginInsertRows({}, int(at), int(at + added.size() - 1));
        m_rows.insert(at, added.size(), Row{});
        std::move(added.begin(), added.end(), m_rows.begin() + at);
        endInsertRows();
    }

    void remove(qsizetype at, qsizetype count)
    {
        if (count <= 0)
            return;
        beginRemoveRows({}, int(at), int(at + count - 1));
        m_rows.remove(at, count);
        endRemoveRows();
    }

    void reset(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    QList<Row> m_rows;
};

} // namespace vessora::core

#ifdef Q_MOC_RUN
#define VESSORA_LIST_MODEL(Row) vessora::core::ListModelBase
#else
#define VESSORA_LIST_MODEL(Row) vessora::core::ListModel<Row>
#endif
