// The typed list model: its roles as the view reads them, and the one rule by which replacing
// the rows becomes in-place changes, insertions and removals at the ends, or a reset.
#include "core/ListModel.h"
#include "support/CheckedModels.h"

#include <gtest/gtest.h>

using vessora::core::ListModel;
using vessora::core::ListRoles;

namespace {

// Has a "key" role, so the replacement tests below match its rows by key. PlainRow has no such
// role.
struct KeyedRow {
    QString key;
    QString title;
    bool done = false;
    friend bool operator==(const KeyedRow &, const KeyedRow &) = default;
    // Built once as a function-local static. Role numbers follow table order from Qt::UserRole +
    // 1. A role is either a member pointer or a function computed from the row, like "shout".
    static const ListRoles<KeyedRow> &roles()
    {
        static const ListRoles<KeyedRow> table{
            {"key", &KeyedRow::key},
            {"title", &KeyedRow::title},
            {"shout", [](const KeyedRow &row) { return row.title.toUpper(); }},
            {"done", &KeyedRow::done},
        };
        return table;
    }
};

struct PlainRow {
    QString text;
    friend bool operator==(const PlainRow &, const PlainRow &) = default;
    static const ListRoles<PlainRow> &roles()
    {
        static const ListRoles<PlainRow> table{{"text", &PlainRow::text}};
        return table;
    }
};

// Keys and titles written as "a b c" and "a:A b:B2": a row's title is its key in capitals unless
// given after a colon.
QList<KeyedRow> keyedRows(const char *spec)
{
    // For example, "a b:B2" gives {a, "A"} and {b, "B2"}, each with done left false.
    QList<KeyedRow> rows;
    for (const QString &word : QString::fromLatin1(spec).split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(u':');
        rows.append({parts.at(0), parts.size() > 1 ? parts.at(1) : parts.at(0).toUpper()});
    }
    return rows;
}

QList<PlainRow> plainRows(const char *spec)
{
    QList<PlainRow> rows;
    for (const QString &word : QString::fromLatin1(spec).split(u' ', Qt::SkipEmptyParts))
        rows.append({word});
    return rows;
}

// Every structural and change signal a model emits, in order.
struct SignalLog {
    QStringList entries;

    std::string text() const { return entries.join(u"; ").toStdString(); }

    // The log is attached after a model's first setRows, so it records only what the second
    // replacement emits, in the order emitted.
    explicit SignalLog(vessora::core::ListModelBase &model)
    {
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { entries.append(QStringLiteral("reset")); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            entries.append(QStringLiteral("insert %1-%2").arg(first).arg(last));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            entries.append(QStringLiteral("remove %1-%2").arg(first).arg(last));
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this](const QModelIndex &from, const QModelIndex &to) {
            // A one-row change prints as "change N". A span would print as "change N-M", which the
            // rule tables never expect.
            entries.append(from == to ? QStringLiteral("change %1").arg(from.row())
                                      : QStringLiteral("change %1-%2").arg(from.row()).arg(to.row()));
        });
        // No case expects move or layout signals, so any such signal would show up as a mismatch
        // in the log.
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [this] { entries.append(QStringLiteral("move")); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, [this] { entries.append(QStringLiteral("layout")); });
        QObject::connect(&model, &vessora::core::ListModelBase::countChanged,
                         [this] { entries.append(QStringLiteral("count")); });
    }
};

} // namespace

TEST(ListModel, RolesAndRowsAsTheViewSeesThem)
{
    ListModel<KeyedRow> model;
    const vessora::testing::CheckedModels checked{&model};
    model.setRows({{QStringLiteral("a"), QStringLiteral("Ant"), true}, {QStringLiteral("b"), QStringLiteral("Bee")}});

    // Role numbers start at Qt::UserRole + 1 and follow the order of the roles() table.
    const QHash<int, QByteArray> names = model.roleNames();
    EXPECT_EQ(names, (QHash<int, QByteArray>{{Qt::UserRole + 1, "key"},
                                             {Qt::UserRole + 2, "title"},
                                             {Qt::UserRole + 3, "shout"},
                                             {Qt::UserRole + 4, "done"}}));
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.property("count").toInt(), 2);
    EXPECT_EQ(model.data(model.index(1), names.key("title")), QStringLiteral("Bee"));
    EXPECT_EQ(model.data(model.index(1), names.key("shout")), QStringLiteral("BEE"));
    EXPECT_EQ(model.data(model.index(0), names.key("done")), true);
    EXPECT_EQ(ListModel<KeyedRow>::roleOf("done"), names.key("done"));
    // An unknown role name maps to 0.
    EXPECT_EQ(ListModel<KeyedRow>::roleOf("missing"), 0);
    // Roles outside the table and rows out of range read as nothing.
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 5).isValid());
    EXPECT_FALSE(model.data(model.index(2), names.key("key")).isValid());

    EXPECT_EQ(model.at(1).title, QStringLiteral("Bee"));
    EXPECT_EQ(model.row(0), (QVariantMap{{QStringLiteral("key"), QStringLiteral("a")},
                                         {QStringLiteral("title"), QStringLiteral("Ant")},
                                         {QStringLiteral("shout"), QStringLiteral("ANT")},
                                         {QStringLiteral("done"), true}}));
    // row() with an index outside the list, including -1, gives an empty map.
    EXPECT_TRUE(model.row(2).isEmpty());
    EXPECT_TRUE(model.row(-1).isEmpty());
}

// The rule these cases fix is as follows. When the old keys equal the new keys, only rows whose
// values differ emit a change. When one key list is a contiguous run inside the other, rows are
// inserted or removed at the ends, and then kept rows that changed emit a change at their new
// index. Anything else is a reset. count is emitted only when the length changes.
TEST(ListModel, ReplacingKeyedRowsFollowsOneRule)
{
    // Worked case: "a b c d e" to "b c:C2" removes row 0, leaving b c d e. It then removes rows
    // 2-3 (d e), and c, now at row 1, emits "change 1".
    const struct {
        const char *what;
        const char *before;
        const char *after;
        QStringList emitted;
    } cases[] = {
        {"equal rows", "a b c", "a b c", {}},
        {"one row's value", "a b c", "a b:B2 c", {"change 1"}},
        {"two rows' values", "a b c", "a:A2 b c:C2", {"change 0", "change 2"}},
        {"rows added at the end", "a b", "a b c d", {"insert 2-3", "count"}},
        {"rows added at the front", "c d", "a b c d", {"insert 0-1", "count"}},
        {"rows added at both ends", "b c", "a b c d e", {"insert 0-0", "insert 3-4", "count"}},
        {"rows added at both ends, a kept one changed", "b c", "a b:B2 c d",
         {"insert 0-0", "insert 3-3", "change 1", "count"}},
        {"rows removed at the end", "a b c d", "a b", {"remove 2-3", "count"}},
        {"rows removed at the front", "a b c d", "c d", {"remove 0-1", "count"}},
        {"rows removed at both ends, a kept one changed", "a b c d e", "b c:C2",
         {"remove 0-0", "remove 2-3", "change 1", "count"}},
        {"a row added in the middle", "a c", "a b c", {"reset", "count"}},
        {"a row removed in the middle", "a b c", "a c", {"reset", "count"}},
        {"keys reordered", "a b c", "c b a", {"reset"}},
        {"one key replaced", "a b c", "a x c", {"reset"}},
        {"from nothing", "", "a b", {"reset", "count"}},
        {"to nothing", "a b", "", {"reset", "count"}},
        {"added at one end, removed at the other", "a b c", "b c d", {"reset"}},
    };
    // Each case uses a fresh model and a log created after the first setRows.
    for (const auto &c : cases) {
        ListModel<KeyedRow> model;
        const vessora::testing::CheckedModels checked{&model};
        model.setRows(keyedRows(c.before));
        const SignalLog log(model);
        model.setRows(keyedRows(c.after));
        EXPECT_EQ(model.rows(), keyedRows(c.after)) << c.what;
        EXPECT_EQ(log.text(), c.emitted.join(u"; ").toStdString()) << c.what;
    }
}

// Without a key role, rows are paired by position. A same-length list emits a change for each
// position that differs, even when the rows only swapped, and any change of length is a reset.
TEST(ListModel, RowsWithoutKeysAllMatch)
{
    const struct {
        const char *what;
        const char *before;
        const char *after;
        QStringList emitted;
    } cases[] = {
        {"equal rows", "x y", "x y", {}},
        {"a row changed", "x y", "x z", {"change 1"}},
        {"every row changed", "x y", "y x", {"change 0", "change 1"}},
        {"a row added", "x", "x y", {"reset", "count"}},
        {"a row removed", "x y", "x", {"reset", "count"}},
    };
    for (const auto &c : cases) {
        ListModel<PlainRow> model;
        const vessora::testing::CheckedModels checked{&model};
        model.setRows(plainRows(c.before));
        const SignalLog log(model);
        model.setRows(plainRows(c.after));
        EXPECT_EQ(model.rows(), plainRows(c.after)) << c.what;
        EXPECT_EQ(log.text(), c.emitted.join(u"; ").toStdString()) << c.what;
    }
}
