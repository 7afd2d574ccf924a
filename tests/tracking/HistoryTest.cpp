// The cycle history: the periods list (newest first, current cycle without a switch), the
// omitted note at a length of 91 and an age of 366 days, the chart of the last twelve cycles,
// and the exclusion switch that saves, reschedules, feeds the forecast and survives a restart.

#include "support/CheckedModels.h"
#include "support/JournalSamples.h"
#include "support/ScopedTimeZone.h"
#include "tracking/HistoryController.h"
#include "TrackingTestDevice.h"

#include <gtest/gtest.h>

using namespace vessora::core;
using namespace vessora::tracking;
using vessora::testing::addBleedDays;
using vessora::testing::sampleJournal;
using vessora::testing::ScopedTimeZone;
using vessora::testing::TrackingTestDevice;

namespace {

// The fixed "now" passed to rowsFor and forecast; the 366-day age limit is measured from this
// date.
const QDateTime kNow(QDate(2026, 11, 18), QTime(10, 0));

class HistoryTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Asia/Ho_Chi_Minh"};
};

} // namespace

TEST_F(HistoryTest, FifteenCyclesChartElevenPointsAndListAllNewestFirst)
{
    // The "cycles15" sample yields fifteen cycles, the newest of them the current cycle, which has
    // no length.
    const Journal journal = sampleJournal(QStringLiteral("cycles15"));
    const std::vector<Cycle> cycles = journal.cycles();
    ASSERT_EQ(cycles.size(), 15u);
    const LengthChart chart = HistoryController::chartFor(cycles, AppLanguage::en);
    // The last twelve cycles are indices 3 to 14. Index 14 is the current cycle and is not
    // plotted, which leaves eleven points starting at cycles[3].
    ASSERT_EQ(chart.points.size(), 11u);
    EXPECT_EQ(chart.points.front().id, cycles[3].id());
    // The x values spread the points from 0.0 for the first to 1.0 for the last.
    EXPECT_DOUBLE_EQ(chart.points.front().x, 0.0);
    EXPECT_DOUBLE_EQ(chart.points.back().x, 1.0);
    EXPECT_EQ(chart.points.back().days, 28);
    EXPECT_EQ(chart.points.back().spoken, QStringLiteral("Started: Oct 5, 2026, Days: 28"));
    EXPECT_GE(chart.yMax, 35);
    EXPECT_EQ(chart.xLabels.size(), 2);

    const auto rows = HistoryController::rowsFor(journal, kNow, AppLanguage::en);
    // Every cycle is listed, newest first. The current cycle shows its text in place of a length
    // and reports hasLength false.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front().id, "2026-11-02");
    EXPECT_FALSE(rows.front().hasLength);
    EXPECT_EQ(rows.front().lengthText, localized(QStringLiteral("history.current_cycle"), AppLanguage::en));
    EXPECT_EQ(rows.front().bleedText, localizedFormat(QStringLiteral("history.bleed_days"), AppLanguage::en, 4));
    EXPECT_EQ(rows.front().startText, "Nov 2, 2026");
    EXPECT_EQ(rows[1].lengthText, QStringLiteral("28 days"));
    EXPECT_TRUE(rows[1].hasLength);
}

TEST_F(HistoryTest, OmittedNoteFromALengthOver90OrAnAgeOf366Days)
{
    struct Case {
        const char *name;
        // A length of 0 adds only one start, so that cycle stays current; otherwise a second start
        // ends it after length days.
        int length;     // days to the next start; 0 for the current cycle
        int startedAgo; // days before now
        bool note;
    };
    // The cases bracket both limits: 91 days sets the note and 90 does not, an age of 366 days
    // sets it and 365 does not, and an old finished cycle is covered by the age limit as well.
    const Case cases[] = {
        {"91 days", 91, 200, true},
        {"90 days", 90, 200, false},
        {"current, 366 days ago", 0, 366, true},
        {"current, 365 days ago", 0, 365, false},
        {"finished, 400 days ago", 28, 400, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        const QDate start = kNow.date().addDays(-c.startedAgo);
        addBleedDays(journal, start, 3);
        if (c.length)
            addBleedDays(journal, start.addDays(c.length), 3);
        const auto rows = HistoryController::rowsFor(journal, kNow, AppLanguage::vi);
        ASSERT_EQ(rows.size(), c.length ? 2u : 1u);
        // rows.back() is the oldest row, since rows run newest first. This is the cycle started at
        // start.
        EXPECT_EQ(rows.back().omittedNote, c.note);
    }
}

TEST_F(HistoryTest, OneOrTwoCyclesAndNone)
{
    EXPECT_TRUE(HistoryController::chartFor({}, AppLanguage::vi).points.empty());
    const Journal single = sampleJournal(QStringLiteral("single"));
    // A single stored cycle is only the current one, with nothing finished to plot.
    EXPECT_TRUE(HistoryController::chartFor(single.cycles(), AppLanguage::vi).points.empty());
    Journal two;
    addBleedDays(two, QDate(2026, 10, 1), 4);
    addBleedDays(two, QDate(2026, 10, 29), 4);
    const LengthChart chart = HistoryController::chartFor(two.cycles(), AppLanguage::vi);
    ASSERT_EQ(chart.points.size(), 1u);
    // Two starts make one finished cycle; its single point sits at x 0.5, between the chart's
    // ends.
    EXPECT_DOUBLE_EQ(chart.points.front().x, 0.5);
    EXPECT_EQ(chart.xLabels.size(), 1);
}

TEST_F(HistoryTest, TheDateLabelsNameTheYearsOnlyWhenTheSpanCrossesANewYear)
{
    struct Case {
        const char *name;
        QList<QDate> starts;
        QStringList labels;
    };
    // Years appear only when the plotted starts fall in different years. The current cycle's start
    // is not plotted and does not count, and one point gives one label.
    const Case cases[] = {
        {"one year", {QDate(2026, 1, 5), QDate(2026, 2, 2), QDate(2026, 3, 2)}, {"Jan 5", "Feb 2"}},
        // The current cycle (no length, not plotted) starts in the new year.
        {"plotted within one year", {QDate(2025, 12, 3), QDate(2025, 12, 31), QDate(2026, 1, 28)},
         {"Dec 3", "Dec 31"}},
        {"across a new year", {QDate(2025, 11, 20), QDate(2025, 12, 18), QDate(2026, 1, 15), QDate(2026, 2, 12)},
         {"Nov 20, 2025", "Jan 15, 2026"}},
        {"one point", {QDate(2025, 12, 20), QDate(2026, 1, 17)}, {"Dec 20"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        for (const QDate &start : c.starts)
            addBleedDays(journal, start, 4);
        EXPECT_EQ(HistoryController::chartFor(journal.cycles(), AppLanguage::en).xLabels, c.labels);
    }
}

TEST_F(HistoryTest, ExcludingACycleSavesFeedsTheForecastAndSurvivesARestart)
{
    TrackingTestDevice device(kNow, [](Journal &j) { j = sampleJournal(QStringLiteral("cycles15")); });
    HistoryController history;
    const vessora::testing::CheckedModels checkedHistory{history.cycles()};
    history.setStore(device.store.get());
    const auto before = device.store->journal().forecast(kNow);
    ASSERT_TRUE(before);
    // Row 0 is the current cycle, so row 1 is the newest finished cycle, which the forecast uses
    // as a sample.
    const QString lastFinished = history.cycles()->rows()[1].id;
    const int runs = int(device.fake.notifications.removals.size());

    ASSERT_TRUE(history.setExcluded(lastFinished, true));
    QCoro::waitFor(history.settled());
    EXPECT_EQ(device.store->journal().excludedStarts, DayKeySet({lastFinished}));
    EXPECT_TRUE(history.cycles()->rows()[1].excluded);
    EXPECT_EQ(int(device.fake.notifications.removals.size()), runs + 1);
    EXPECT_EQ(device.fake.notifications.authorizationRequests, 0);
    const auto after = device.store->journal().forecast(kNow);
    ASSERT_TRUE(after);
    // Excluding that cycle leaves one sample fewer in the forecast.
    EXPECT_EQ(after->sampleCount, before->sampleCount - 1);

    // A new store over the same files reads the exclusion back.
    AppStore restarted(device.platform, device.diagnostics.get());
    ASSERT_TRUE(restarted.ready());
    EXPECT_TRUE(restarted.journal().excludedStarts.contains(lastFinished));

    ASSERT_TRUE(history.setExcluded(lastFinished, false));
    QCoro::waitFor(history.settled());
    EXPECT_TRUE(device.storedJournal().excludedStarts.empty());

    // A failed save changes nothing and schedules nothing.
    device.failWrites(true);
    const int runsBefore = int(device.fake.notifications.removals.size());
    // (The row shows the exclusion while the write runs, and goes back when it fails.)
    EXPECT_TRUE(history.setExcluded(lastFinished, true));
    // Straight after setExcluded, before settled(), the row already shows the exclusion; it
    // reverts once the write fails.
    EXPECT_TRUE(history.cycles()->rows()[1].excluded);
    QCoro::waitFor(history.settled());
    EXPECT_FALSE(history.cycles()->rows()[1].excluded);
    EXPECT_TRUE(device.storedJournal().excludedStarts.empty());
    EXPECT_EQ(int(device.fake.notifications.removals.size()), runsBefore);
}
