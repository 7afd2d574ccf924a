// Cycle walk and next-period forecast: the worked example in several zones (with DST changes
// inside cycles), the statistics rules as a table, and a randomised check of the cycle walk.

#include "core/DayKey.h"
#include "core/Journal.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <ctime>
#include <random>

using namespace vessora::core;
using vessora::testing::ScopedTimeZone;

namespace {

// A wall-clock time in the process's current zone, noon by default, so it follows whatever zone
// the test has set.
QDateTime local(QDate day, int h = 12, int m = 0)
{
    return QDateTime(day, QTime(h, m), Qt::LocalTime);
}

// Marks `count` consecutive period days from `start`.
void addBleed(Journal &journal, QDate start, int count)
{
    // Inserts one dayKey per day; since periodDays is a set, overlapping calls add each day only
    // once.
    for (int i = 0; i < count; ++i)
        journal.periodDays.insert(dayKey(start.addDays(i)));
}

// The first and last day of a range, checking both bounds lie at noon in the calendar.
std::pair<QDate, QDate> days(const DateRange &range, const Calendar &calendar)
{
    // Non-fatal check: a bound that is not exactly noon of its own calendar day is reported, but
    // the dates are still returned.
    const auto noon = [&](const QDateTime &t) {
        EXPECT_EQ(calendar.at(calendar.dayOf(t), QTime(12, 0)), t) << t.toString(Qt::ISODate).toStdString();
    };
    noon(range.lower);
    noon(range.upper);
    return {calendar.dayOf(range.lower), calendar.dayOf(range.upper)};
}

using Days = std::pair<QDate, QDate>;

// Four 5-day bleeds starting 1 Jan, 29 Jan, 26 Feb and 26 Mar 2024, giving cycle lengths 28, 28
// and 29 (2024 is a leap year).
Journal workedExample()
{
    Journal journal;
    addBleed(journal, QDate(2024, 1, 1), 5);
    addBleed(journal, QDate(2024, 1, 29), 5);
    addBleed(journal, QDate(2024, 2, 26), 5);
    addBleed(journal, QDate(2024, 3, 26), 5);
    return journal;
}

class ForecastTest : public ::testing::Test {
protected:
    // Every test starts in Ho Chi Minh City (UTC+7, no daylight saving); tests that need another
    // zone nest their own ScopedTimeZone inside.
    ScopedTimeZone zone{"Asia/Ho_Chi_Minh"};
};

TEST_F(ForecastTest, WorkedExampleInZonesWithAndWithoutDaylightSaving)
{
    // Berlin and New York change clocks inside the March cycles; Santiago on 7 April inside the
    // forecast ranges, at midnight.
    for (const char *zoneName : {"Asia/Ho_Chi_Minh", "Europe/Berlin", "America/New_York", "America/Santiago"}) {
        ScopedTimeZone zone(zoneName);
        // The device calendar and an explicit calendar in the same zone must give identical cycles
        // and forecasts.
        for (const Calendar &calendar : {Calendar(), Calendar(QTimeZone(zoneName))}) {
            SCOPED_TRACE(std::string(zoneName) + (calendar.isDevice() ? " device" : " explicit zone"));
            const QDateTime now = calendar.at(QDate(2024, 4, 1), QTime(8, 15));
            Journal journal = workedExample();

            const std::vector<Cycle> cycles = journal.cycles(calendar);
            const auto noon = [&](int m, int d) { return calendar.at(QDate(2024, m, d), QTime(12, 0)); };
            // Each Cycle is {start at noon, bleed days, length to the next start}; the newest has
            // no length yet.
            EXPECT_EQ(cycles, (std::vector<Cycle>{{noon(1, 1), 5, 28},
                                                   {noon(1, 29), 5, 28},
                                                   {noon(2, 26), 5, 29},
                                                   {noon(3, 26), 5, std::nullopt}}));
            ASSERT_EQ(cycles.size(), 4u);
            EXPECT_EQ(cycles[3].id(calendar), u"2024-03-26");

            // Lengths 28, 28 and 29 give a median of 28 and a spread of 1, so the margin is 2; 26
            // Mar + 28 = 23 Apr, so the period runs 21–25 Apr, ovulation is 9 Apr ± 2, and the
            // fertile window runs from p−19−2 to p−13+2, that is 2–12 Apr.
            auto forecast = journal.forecast(now, calendar);
            ASSERT_TRUE(forecast);
            EXPECT_EQ(days(forecast->period, calendar), Days(QDate(2024, 4, 21), QDate(2024, 4, 25)));
            ASSERT_TRUE(forecast->ovulation && forecast->fertile);
            EXPECT_EQ(days(*forecast->ovulation, calendar), Days(QDate(2024, 4, 7), QDate(2024, 4, 11)));
            EXPECT_EQ(days(*forecast->fertile, calendar), Days(QDate(2024, 4, 2), QDate(2024, 4, 12)));
            EXPECT_EQ(forecast->sampleCount, 3);
            EXPECT_FALSE(forecast->uncertain);

            // The irregular focus forces uncertainty and a margin of 5: period 18–28 Apr,
            // ovulation 4–14 Apr, fertile window 30 Mar–15 Apr.
            journal.profile.focus = QStringLiteral("Monitor irregular cycles");
            forecast = journal.forecast(now, calendar);
            ASSERT_TRUE(forecast);
            EXPECT_EQ(days(forecast->period, calendar), Days(QDate(2024, 4, 18), QDate(2024, 4, 28)));
            ASSERT_TRUE(forecast->ovulation && forecast->fertile);
            EXPECT_EQ(days(*forecast->ovulation, calendar), Days(QDate(2024, 4, 4), QDate(2024, 4, 14)));
            EXPECT_EQ(days(*forecast->fertile, calendar), Days(QDate(2024, 3, 30), QDate(2024, 4, 15)));
            EXPECT_EQ(forecast->sampleCount, 3);
            EXPECT_TRUE(forecast->uncertain);

            journal.profile.focus = QStringLiteral("Track cycles");
            // Hormonal contraception keeps the period forecast but drops both the ovulation and
            // the fertile ranges.
            journal.profile.hormonalContraception = true;
            forecast = journal.forecast(now, calendar);
            ASSERT_TRUE(forecast);
            EXPECT_EQ(days(forecast->period, calendar), Days(QDate(2024, 4, 21), QDate(2024, 4, 25)));
            EXPECT_FALSE(forecast->fertile);
            EXPECT_FALSE(forecast->ovulation);
        }
    }
}

// Each computation reads the device zone afresh: after the process's zone changes, the next
// cycles and forecast are noon of their days in the new zone.
TEST_F(ForecastTest, DeviceZoneChangeBetweenComputationsIsFollowed)
{
    // The journal is never changed; only the process zone changes between computations.
    const Journal journal = workedExample();
    std::vector<QDateTime> periodStarts;
    // An empty TZ is UTC; Etc/GMT+5 never changes its offset (and is converted as that offset);
    // New York is on daylight time then, one hour away from it.
    for (const char *zoneName :
         {"Asia/Ho_Chi_Minh", "America/New_York", "", "Etc/GMT+5", "Pacific/Auckland", "Asia/Ho_Chi_Minh"}) {
        SCOPED_TRACE(zoneName);
        ScopedTimeZone zone(zoneName);
        // local() reads the zone in force in this iteration, so "now" is 08:15 in the new zone.
        const auto forecast = journal.forecast(local(QDate(2024, 4, 1), 8, 15));
        ASSERT_TRUE(forecast);
        EXPECT_EQ(forecast->period.lower, local(QDate(2024, 4, 21)));
        EXPECT_EQ(forecast->period.lower.toLocalTime().time(), QTime(12, 0));
        const auto cycles = journal.cycles();
        ASSERT_EQ(cycles.size(), 4u);
        EXPECT_EQ(cycles.back().start, local(QDate(2024, 3, 26)));
        periodStarts.push_back(forecast->period.lower);
    }
    // Noon of one day in each zone is a different instant; back in the first zone, the first one.
    for (size_t i = 1; i + 1 < periodStarts.size(); ++i)
        EXPECT_NE(periodStarts[i - 1], periodStarts[i]) << i;
    EXPECT_EQ(periodStarts.front(), periodStarts.back());
}

TEST_F(ForecastTest, CycleLengthsAcrossDaylightSavingAreWholeDays)
{
    // Berlin switches to summer time on 31 Mar and back on 27 Oct 2024, inside the first and third
    // cycles.
    ScopedTimeZone berlin("Europe/Berlin");
    // 23-hour and 25-hour days inside the cycles: lengths stay 28 and 31.
    Journal journal;
    addBleed(journal, QDate(2024, 3, 20), 4);
    addBleed(journal, QDate(2024, 4, 17), 4);
    addBleed(journal, QDate(2024, 10, 10), 4);
    addBleed(journal, QDate(2024, 11, 10), 4);
    const auto cycles = journal.cycles();
    ASSERT_EQ(cycles.size(), 4u);
    EXPECT_EQ(cycles[0].length, 28);
    EXPECT_EQ(cycles[2].length, 31);
    for (const Cycle &c : cycles)
        EXPECT_EQ(c.start.time(), QTime(12, 0));

    // A forecast from 17 April with lengths 28: 15 May, at noon although the offsets differ.
    Journal spring;
    addBleed(spring, QDate(2024, 1, 24), 3);
    addBleed(spring, QDate(2024, 2, 21), 3);
    addBleed(spring, QDate(2024, 3, 20), 3);
    addBleed(spring, QDate(2024, 4, 17), 3);
    // 00:30 on 18 April makes 18 April the day of now, after the newest bleed.
    const auto forecast = spring.forecast(local(QDate(2024, 4, 18), 0, 30));
    ASSERT_TRUE(forecast);
    EXPECT_EQ(days(forecast->period, Calendar()), Days(QDate(2024, 5, 13), QDate(2024, 5, 17)));
    EXPECT_EQ(forecast->period.lower.time(), QTime(12, 0));
}

// A cycle ends at the first missing day; keys are parsed to dates before sorting, and keys that do
// not parse are dropped.
TEST_F(ForecastTest, CycleWalkSplitsBleedsAtGaps)
{
    const Calendar calendar;
    const auto noon = [&](int d) { return calendar.at(QDate(2024, 3, d), QTime(12, 0)); };
    const struct {
        const char *name;
        DayKeySet keys;
        std::vector<Cycle> cycles;
    } cases[] = {
        {"empty", {}, {}},
        {"one day", {"2024-03-05"}, {{noon(5), 1, std::nullopt}}},
        {"gap of one day", {"2024-03-01", "2024-03-02", "2024-03-04"}, {{noon(1), 2, 3}, {noon(4), 1, std::nullopt}}},
        {"keys that do not parse are skipped", {"garbage", "2024-03-05", "2024-03", ""}, {{noon(5), 1, std::nullopt}}},
        {"two keys of one day", {"2024-03-05", "2024-3-5", "2024-03-06"}, {{noon(5), 1, 0}, {noon(5), 2, std::nullopt}}},
        {"sorted by day, not by key text", {"2024-3-9", "2024-03-10", "2024-03-08"}, {{noon(8), 3, std::nullopt}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        journal.periodDays = c.keys;
        EXPECT_EQ(journal.cycles(calendar), c.cycles);
    }
}

// A journal of 3-day bleeds whose cycles have the given lengths, the newest starting on `anchor`.
Journal journalWithLengths(QDate anchor, const std::vector<qint64> &lengths)
{
    Journal journal;
    QDate start = anchor;
    for (auto it = lengths.rbegin(); it != lengths.rend(); ++it)
        start = start.addDays(-*it);
    for (const qint64 length : lengths) {
        addBleed(journal, start, 3);
        start = start.addDays(length);
    }
    // After the forward loop start equals the anchor again; this bleed is the newest one, whose
    // cycle has no length.
    addBleed(journal, anchor, 3);
    return journal;
}

TEST_F(ForecastTest, StatisticsRules)
{
    const QDate anchor(2024, 3, 26);
    const QDateTime now = local(QDate(2024, 4, 1), 9);
    // Twelve 22s preceded by two older 35s; keeping only the 12 most recent drops the 35s.
    std::vector<qint64> twelve22(12, 22);
    twelve22.insert(twelve22.begin(), {35, 35});
    const struct {
        const char *name;
        std::vector<qint64> lengths;
        qint64 cycleLength;
        const char *focus;
        qint64 n, median, margin;
        bool uncertain;
    } cases[] = {
        {"one bleed: the profile's length", {}, 28, "Track cycles", 0, 28, 5, true},
        {"one bleed, cycle length 35", {}, 35, "Track cycles", 0, 35, 5, true},
        {"one length", {28}, 28, "Track cycles", 1, 28, 5, true},
        {"two lengths", {28, 29}, 28, "Track cycles", 2, 29, 5, true},
        {"three close lengths", {28, 28, 29}, 28, "Track cycles", 3, 28, 2, false},
        {"irregular focus", {28, 28, 29}, 28, "Monitor irregular cycles", 3, 28, 5, true},
        {"spread 7 is regular, margin from spread", {25, 28, 32}, 28, "Track cycles", 3, 28, 4, false},
        {"spread 8 is uncertain, margin 5 not 4", {28, 28, 36}, 28, "Track cycles", 3, 28, 5, true},
        {"wide spread", {18, 30, 90}, 28, "Track cycles", 3, 30, 36, true},
        {"median 21 is regular", {20, 21, 22}, 28, "Track cycles", 3, 21, 2, false},
        {"median 20 is uncertain", {20, 20, 20}, 28, "Track cycles", 3, 20, 5, true},
        {"median 35 is regular", {34, 35, 36}, 28, "Track cycles", 3, 35, 2, false},
        {"median 36 is uncertain", {36, 36, 36}, 28, "Track cycles", 3, 36, 5, true},
        {"even count: upper middle", {30, 26, 29, 27}, 28, "Track cycles", 4, 29, 2, false},
        {"17 and 91 are ignored", {17, 28, 91, 28, 29}, 40, "Track cycles", 3, 28, 2, false},
        {"18 and 90 are used", {18, 90}, 28, "Track cycles", 2, 90, 36, true},
        {"only the 12 most recent lengths", twelve22, 28, "Track cycles", 12, 22, 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal = journalWithLengths(anchor, c.lengths);
        journal.profile.cycleLength = c.cycleLength;
        journal.profile.focus = QString::fromUtf8(c.focus);
        const auto forecast = journal.forecast(now);
        ASSERT_TRUE(forecast);
        EXPECT_EQ(forecast->sampleCount, c.n);
        EXPECT_EQ(forecast->uncertain, c.uncertain);
        // p is the predicted start, the anchor plus the median; ovulation is p−14 ± margin and the
        // fertile window runs from p−19−margin to p−13+margin.
        const QDate p = anchor.addDays(c.median);
        const qint64 m = c.margin;
        const Calendar calendar;
        EXPECT_EQ(days(forecast->period, calendar), Days(p.addDays(-m), p.addDays(m)));
        ASSERT_TRUE(forecast->ovulation && forecast->fertile);
        EXPECT_EQ(days(*forecast->ovulation, calendar), Days(p.addDays(-14 - m), p.addDays(-14 + m)));
        EXPECT_EQ(days(*forecast->fertile, calendar), Days(p.addDays(-19 - m), p.addDays(-13 + m)));
    }
}

TEST_F(ForecastTest, ExcludedStartsGiveNoLengthButTheNewestStaysTheAnchor)
{
    const QDate anchor(2024, 3, 26);
    const QDateTime now = local(QDate(2024, 4, 1), 9);
    // Lengths 28, 40, 28 and 29 have a spread of 12, so the forecast is uncertain.
    Journal journal = journalWithLengths(anchor, {28, 40, 28, 29});
    const auto before = journal.forecast(now);
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->uncertain); // spread 12

    // Anchor−29−28−40 is the start of the cycle of length 40; excluding it leaves 28, 28 and 29,
    // which is regular with a median of 28, so 26 Mar + 28 gives 21–25 Apr.
    journal.excludedStarts.insert(dayKey(anchor.addDays(-29 - 28 - 40)));
    journal.excludedStarts.insert(dayKey(anchor)); // the newest: no length anyway, still the anchor
    const auto forecast = journal.forecast(now);
    ASSERT_TRUE(forecast);
    EXPECT_EQ(forecast->sampleCount, 3);
    EXPECT_FALSE(forecast->uncertain);
    EXPECT_EQ(days(forecast->period, Calendar()), Days(QDate(2024, 4, 21), QDate(2024, 4, 25)));
}

TEST_F(ForecastTest, LookBackIsFewerThan366Days)
{
    const QDate today(2024, 4, 1);
    const QDateTime now = local(today, 23, 30);
    // Sorted 28, 28, 28, 40 have an upper middle of 28 and a spread of 12, hence margin 6 when the
    // 40 is counted at 365 days; at 366 days it falls out of the look-back, leaving three 28s and
    // a margin of 2.
    for (const int age : {365, 366}) {
        SCOPED_TRACE(age);
        // The oldest cycle (length 40) starts `age` days before now; then three cycles of 28.
        const QDate first = today.addDays(-age);
        Journal journal;
        addBleed(journal, first, 2);
        addBleed(journal, first.addDays(40), 2);
        addBleed(journal, first.addDays(68), 2);
        addBleed(journal, first.addDays(96), 2);
        addBleed(journal, first.addDays(124), 2);
        const auto forecast = journal.forecast(now);
        ASSERT_TRUE(forecast);
        EXPECT_EQ(forecast->sampleCount, age == 365 ? 4 : 3);
        EXPECT_EQ(forecast->uncertain, age == 365);
        // Long past: the prediction stays in the past.
        const QDate p = first.addDays(124 + 28);
        const qint64 m = age == 365 ? 6 : 2;
        EXPECT_EQ(days(forecast->period, Calendar()), Days(p.addDays(-m), p.addDays(m)));
        EXPECT_LT(forecast->period.upper, now);
    }
}

TEST_F(ForecastTest, OnlyPeriodDaysUpToTheDayOfNowCount)
{
    const QDateTime now = local(QDate(2024, 4, 1), 9);
    // An empty journal has no forecast at all.
    EXPECT_FALSE(Journal().forecast(now));

    Journal future;
    addBleed(future, QDate(2024, 4, 2), 5);
    // Bleeds only after the day of now give no forecast, although the cycle walk still sees them.
    EXPECT_FALSE(future.forecast(now));
    EXPECT_EQ(future.cycles().size(), 1u);

    // Later days of the year change nothing.
    Journal journal = workedExample();
    const auto expected = journal.forecast(now);
    addBleed(journal, QDate(2024, 4, 10), 3);
    EXPECT_EQ(journal.forecast(now), expected);

    // The day of now counts, taken in the local calendar (UTC 17:30 is 00:30 here, UTC+7).
    Journal today;
    addBleed(today, QDate(2024, 4, 1), 1);
    // 17:30 UTC on 31 March is 00:30 on 1 April here, so the 1 April bleed counts; with no lengths
    // the profile's 28 applies with margin 5: 29 Apr ± 5 gives 24 Apr–4 May.
    const auto atMidnight = today.forecast(QDateTime(QDate(2024, 3, 31), QTime(17, 30), Qt::UTC));
    ASSERT_TRUE(atMidnight);
    EXPECT_EQ(days(atMidnight->period, Calendar()), Days(QDate(2024, 4, 24), QDate(2024, 5, 4)));
    // 16:30 UTC is 23:30 local on 31 March, before the only bleed, so there is nothing to
    // forecast.
    EXPECT_FALSE(today.forecast(QDateTime(QDate(2024, 3, 31), QTime(16, 30), Qt::UTC)));
}

TEST_F(ForecastTest, ZeroLengthFromDuplicateKeysIsIgnored)
{
    Journal journal = workedExample();
    // A second key for 26 March splits the last bleed into a zero-length cycle and a new cycle on
    // the same day.
    journal.periodDays.insert(QStringLiteral("2024-3-26"));
    const auto cycles = journal.cycles();
    ASSERT_EQ(cycles.size(), 5u);
    EXPECT_EQ(cycles[3].length, 0);
    const auto forecast = journal.forecast(local(QDate(2024, 4, 1)));
    ASSERT_TRUE(forecast);
    // The zero length is not counted, so the forecast matches the worked example.
    EXPECT_EQ(forecast->sampleCount, 3);
    EXPECT_EQ(days(forecast->period, Calendar()), Days(QDate(2024, 4, 21), QDate(2024, 4, 25)));
}

// For any set of period days the cycles partition them, ascend, and each length is the gap to
// the next start.
TEST_F(ForecastTest, RandomPeriodDaysArePartitionedIntoCycles)
{
    ScopedTimeZone berlin("Europe/Berlin");
    const Calendar calendar;
    // The fixed seed makes every round reproducible.
    std::mt19937 random(20240401);
    const QDate origin(2022, 1, 1);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Alternate between bleed-like runs with gaps and unstructured scatter.
        std::set<QDate> chosen;
        if (round % 2 == 0) {
            QDate day = origin.addDays(std::uniform_int_distribution<int>(0, 30)(random));
            const int runs = std::uniform_int_distribution<int>(0, 40)(random);
            for (int r = 0; r < runs; ++r) {
                const int bleed = std::uniform_int_distribution<int>(1, 8)(random);
                for (int i = 0; i < bleed; ++i)
                    chosen.insert(day.addDays(i));
                // A random gap of 0 makes two runs touch, so they must merge into one cycle.
                day = day.addDays(bleed + std::uniform_int_distribution<int>(0, 45)(random));
            }
        } else {
            const int count = std::uniform_int_distribution<int>(0, 200)(random);
            for (int i = 0; i < count; ++i)
                chosen.insert(origin.addDays(std::uniform_int_distribution<int>(0, 1000)(random)));
        }
        Journal journal;
        // dayKey gives one key per date here, so no zero-length cycles can arise in this test.
        for (const QDate &day : chosen)
            journal.periodDays.insert(dayKey(day));

        const std::vector<Cycle> cycles = journal.cycles(calendar);
        std::set<QDate> covered;
        for (size_t i = 0; i < cycles.size(); ++i) {
            const Cycle &c = cycles[i];
            ASSERT_GE(c.bleedDays, 1);
            const QDate start = calendar.dayOf(c.start);
            for (qint64 d = 0; d < c.bleedDays; ++d)
                ASSERT_TRUE(covered.insert(start.addDays(d)).second) << "day in two cycles";
            if (i + 1 < cycles.size()) {
                ASSERT_TRUE(c.length);
                ASSERT_LT(c.start, cycles[i + 1].start);
                EXPECT_EQ(*c.length, daysBetween(c.start, cycles[i + 1].start, calendar));
                // A next start always lies after at least one missing day, so each length exceeds
                // its bleed count.
                EXPECT_GT(*c.length, c.bleedDays);
            } else {
                EXPECT_FALSE(c.length);
            }
        }
        ASSERT_EQ(covered, chosen);

        const QDateTime now = calendar.at(origin.addDays(std::uniform_int_distribution<int>(0, 1100)(random)), QTime(7, 0));
        const auto forecast = journal.forecast(now, calendar);
        // A forecast must exist exactly when the earliest period day is on or before the day of
        // now.
        const bool anyBefore = !chosen.empty() && *chosen.begin() <= calendar.dayOf(now);
        ASSERT_EQ(forecast.has_value(), anyBefore);
        if (forecast) {
            EXPECT_LE(forecast->sampleCount, 12);
            const auto [lo, hi] = days(forecast->period, calendar);
            // A margin of at least 2 on each side makes the period range span at least 4 days.
            EXPECT_GE(lo.daysTo(hi), 4);
        }
    }
}

} // namespace
