// The shared list model of computed rows: which replacements update rows in place, which reset
// the list and when the count is announced.
#include "core/RowListModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using vessora::core::RowListModel;

namespace {

// A row with a key field, which the model uses to decide whether a replacement may change rows in
// place.
QVariantMap keyed(const char *key, const char *title)
{
    return {{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("title"), QString::fromLatin1(title)}};
}

// A row with no key field; as the last replacement case shows, such rows are updated in place by
// position.
QVariantMap unkeyed(const char *title)
{
    return {{QStringLiteral("title"), QString::fromLatin1(title)}};
}

} // namespace

// Only the two role names passed in get roles, so DisplayRole reads invalid; row() outside 0 to
// count-1 gives an empty map.
TEST(RowListModel, RolesAndRowsAsTheViewSeesThem)
{
    RowListModel model({QStringLiteral("key"), QStringLiteral("title")});
    model.setRows({keyed("a", "A"), keyed("b", "B")});
    const QHash<int, QByteArray> names = model.roleNames();
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(model.data(model.index(1), names.key("title")), QStringLiteral("B"));
    EXPECT_EQ(model.data(model.index(0), names.key("key")), QStringLiteral("a"));
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.row(1), keyed("b", "B"));
    EXPECT_TRUE(model.row(2).isEmpty());
    EXPECT_TRUE(model.row(-1).isEmpty());
}

// Same keys in the same order give dataChanged only for rows whose values differ, B to B2 at row
// 1; reordered keys or a changed length reset the model, and countChanged fires only when the
// length differs, so reordering two rows resets without it.
TEST(RowListModel, ReplacementsChangeInPlaceOnlyWhileTheKeysStayPut)
{
    const struct {
        const char *what;
        QList<QVariantMap> before;
        QList<QVariantMap> after;
        int resets;
        int counts;
        QList<int> changedRows;
    } cases[] = {
        {"equal rows", {keyed("a", "A"), keyed("b", "B")}, {keyed("a", "A"), keyed("b", "B")}, 0, 0, {}},
        {"one row's value", {keyed("a", "A"), keyed("b", "B")}, {keyed("a", "A"), keyed("b", "B2")}, 0, 0, {1}},
        {"keys reordered", {keyed("a", "A"), keyed("b", "B")}, {keyed("b", "B"), keyed("a", "A")}, 1, 0, {}},
        {"a row added", {keyed("a", "A")}, {keyed("a", "A"), keyed("b", "B")}, 1, 1, {}},
        {"all rows gone", {keyed("a", "A")}, {}, 1, 1, {}},
        {"rows without keys", {unkeyed("x"), unkeyed("y")}, {unkeyed("x"), unkeyed("z")}, 0, 0, {1}},
    };
    // The spies are made after the first setRows, so only the replacement is counted.
    for (const auto &c : cases) {
        RowListModel model({QStringLiteral("key"), QStringLiteral("title")});
        model.setRows(c.before);
        QSignalSpy resets(&model, &RowListModel::modelReset);
        QSignalSpy counts(&model, &RowListModel::countChanged);
        QSignalSpy changes(&model, &RowListModel::dataChanged);
        model.setRows(c.after);
        EXPECT_EQ(model.rows(), c.after) << c.what;
        EXPECT_EQ(resets.count(), c.resets) << c.what;
        EXPECT_EQ(counts.count(), c.counts) << c.what;
        QList<int> changedRows;
        // The first argument of dataChanged is the top-left index; its row is collected once per
        // signal.
        for (const QList<QVariant> &signal : changes)
            changedRows << signal.at(0).toModelIndex().row();
        EXPECT_EQ(changedRows, c.changedRows) << c.what;
    }
}
