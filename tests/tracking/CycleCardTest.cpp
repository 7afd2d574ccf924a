// The Today cycle card: the focused cycle, the ring's metrics and dots, the period window lines
// and the notes under the ring.
#include "TrackingTestSupport.h"

#include "tracking/CycleCardContent.h"
#include "tracking/CycleRingMetrics.h"
#include "tracking/TodayDateText.h"

#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::tracking;
using namespace vessora::tracking::testing;

namespace {

// Builds a forecast whose period runs from `lo` to `hi` at noon, with an optional fertile range
// also at noon.
core::Forecast cycleForecast(QDate lo, QDate hi, std::optional<std::pair<QDate, QDate>> fertile = std::nullopt)
{
    core::Forecast f;
    f.period = {noon(lo.year(), lo.month(), lo.day()), noon(hi.year(), hi.month(), hi.day())};
    if (fertile)
        f.fertile = core::DateRange{noon(fertile->first.year(), fertile->first.month(), fertile->first.day()),
                                    noon(fertile->second.year(), fertile->second.month(), fertile->second.day())};
    return f;
}

// Turns day offsets into fractions of a 28-day ring; for example 14 gives 0.5.
QList<double> over28(std::initializer_list<int> days)
{
    QList<double> out;
    for (int d : days)
        out.append(d / 28.0);
    return out;
}

} // namespace

TEST(CycleRing, metricsFollowTheWorkedExamples)
{
    // The cycle starts on 3 March 2026, and the window runs 29 March – 2 April. 17 March is cycle
    // day 15, and the ring length of 28 reaches the window's middle, 31 March.
    const core::Cycle cycle{noon(2026, 3, 3), 5, std::nullopt};
    const QDate lo(2026, 3, 29), hi(2026, 4, 2);
    struct Case {
        const char *what;
        std::optional<core::Forecast> forecast;
        QDate focused;
        qint64 cycleLength;
        qint64 day, length;
        double progress;
        QList<double> dots;
    };
    // Dots sit at day offsets from the start. 13–18 March are offsets 10–15. Ten days from offset
    // 6 to 15 give seven dots spaced (15 − 6) / 6 = 1.5 apart. A range reaching past the ring is
    // clamped to offsets 1 and 27.
    const Case cases[] = {
        {"mid-cycle, no fertile range", cycleForecast(lo, hi), QDate(2026, 3, 17), 28, 15, 28, 15 / 28.0, {}},
        {"six fertile days give six dots", cycleForecast(lo, hi, {{QDate(2026, 3, 13), QDate(2026, 3, 18)}}),
         QDate(2026, 3, 17), 28, 15, 28, 15 / 28.0, over28({10, 11, 12, 13, 14, 15})},
        {"a ten-day range gives seven dots, both ends exact",
         cycleForecast(lo, hi, {{QDate(2026, 3, 9), QDate(2026, 3, 18)}}), QDate(2026, 3, 17), 28, 15, 28, 15 / 28.0,
         {6 / 28.0, 7.5 / 28.0, 9 / 28.0, 10.5 / 28.0, 12 / 28.0, 13.5 / 28.0, 15 / 28.0}},
        {"a range from the first day starts at 1, one past the end is cut",
         cycleForecast(lo, hi, {{QDate(2026, 3, 3), QDate(2026, 4, 5)}}), QDate(2026, 3, 17), 28, 15, 28, 15 / 28.0,
         {1 / 28.0, (1 + 26 / 6.0) / 28.0, (1 + 52 / 6.0) / 28.0, 14 / 28.0, (1 + 104 / 6.0) / 28.0, (1 + 130 / 6.0) / 28.0,
          27 / 28.0}},
        {"a range before the cycle gives no dots", cycleForecast(lo, hi, {{QDate(2026, 2, 20), QDate(2026, 2, 25)}}),
         QDate(2026, 3, 17), 28, 15, 28, 15 / 28.0, {}},
        {"a span of 3 puts the middle one day in", cycleForecast(lo, QDate(2026, 4, 1)), QDate(2026, 3, 17), 28, 15, 27,
         15 / 27.0, {}},
        {"no forecast, cycle length 15 gives 18", std::nullopt, QDate(2026, 3, 11), 15, 9, 18, 0.5, {}},
        {"the first day shows a short arc", std::nullopt, QDate(2026, 3, 3), 28, 1, 28, 0.04, {}},
        {"two days after the window the ring is full", cycleForecast(lo, hi), QDate(2026, 4, 4), 28, 33, 28, 1.0, {}},
    };
    for (const Case &c : cases) {
        const cycle_ring::Metrics m = cycle_ring::metrics(cycle, c.forecast, c.focused, c.cycleLength);
        EXPECT_EQ(m.cycleDay, c.day) << c.what;
        EXPECT_EQ(m.ringLength, c.length) << c.what;
        EXPECT_DOUBLE_EQ(m.progress, c.progress) << c.what;
        ASSERT_EQ(m.fertileFractions.size(), c.dots.size()) << c.what;
        for (qsizetype i = 0; i < c.dots.size(); ++i)
            EXPECT_NEAR(m.fertileFractions[i], c.dots[i], 1e-9) << c.what << " dot " << i;
    }
}

TEST(CycleRing, theFocusedCycleIsTheNewestStartedOnOrBeforeTheDay)
{
    const std::vector<core::Cycle> cycles{{noon(2026, 1, 5), 5, 30}, {noon(2026, 2, 4), 5, 29}, {noon(2026, 3, 5), 4, {}}};
    // The result is the newest cycle whose start day is on or before the day. A day before the
    // first start, or an empty list, gives none, and the start day itself picks that cycle.
    EXPECT_EQ(cycle_ring::focusedCycle(cycles, QDate(2026, 1, 4)), std::nullopt);
    EXPECT_EQ(cycle_ring::focusedCycle(cycles, QDate(2026, 2, 4))->start, noon(2026, 2, 4));
    EXPECT_EQ(cycle_ring::focusedCycle(cycles, QDate(2026, 3, 4))->start, noon(2026, 2, 4));
    EXPECT_EQ(cycle_ring::focusedCycle(cycles, QDate(2026, 6, 1))->start, noon(2026, 3, 5));
    EXPECT_EQ(cycle_ring::focusedCycle({}, QDate(2026, 6, 1)), std::nullopt);
}

namespace {

// One logged period of five days from 2 March 2026: an uncertain forecast.
core::Journal onePeriod()
{
    core::Journal journal;
    journal.onboarded = true;
    for (int d = 2; d <= 6; ++d)
        journal.periodDays.insert(core::dayKey(QDate(2026, 3, d)));
    return journal;
}

// Collects only the text of each window line, in order.
QStringList lineTexts(const CycleCardContent &card)
{
    QStringList out;
    for (const CycleCardLine &line : card.windowLines)
        out << line.text;
    return out;
}

} // namespace

TEST(CycleCard, afterTheWindowTheRingIsFullAndTheOverdueNoteWinsOverUncertainty)
{
    const core::Journal journal = onePeriod();
    // The forecast is taken from 10 March. Its window bounds then give the days the card is shown
    // on.
    const auto f = journal.forecast(noon(2026, 3, 10));
    ASSERT_TRUE(f && f->uncertain);
    const core::Calendar calendar;
    const QDate lo = calendar.dayOf(f->period.lower), hi = calendar.dayOf(f->period.upper);
    const QDate twoAfter = hi.addDays(2);

    // The card is shown at 9:00 two days after the window's last day. The third argument, false,
    // gives the "log selected date" quick-log title.
    const CycleCardContent card = cycleCardContent(journal, calendar.at(twoAfter, QTime(9, 0)), false, core::AppLanguage::en);
    EXPECT_TRUE(card.hasCycle);
    EXPECT_EQ(card.progress, 1.0);
    EXPECT_EQ(lineTexts(card), (QStringList{core::localized("today.window_passed", core::AppLanguage::en),
                                            today_text::periodRange(lo, hi, core::AppLanguage::en)}));
    ASSERT_EQ(card.windowLines.size(), 2);
    EXPECT_EQ(card.windowLines[0].style, "emphasis");
    EXPECT_EQ(card.windowLines[1].style, "small");
    // Although the forecast is uncertain, the note is "delayed", because the window has passed.
    EXPECT_EQ(card.noteKind, "delayed");
    EXPECT_EQ(card.noteText, core::localized("today.delayed_period_note", core::AppLanguage::en));
    EXPECT_EQ(card.quickLogTitle, core::localized("today.log_selected_date", core::AppLanguage::en));
    // A screen reader reads the ring as one line: the day, the window as shown, the capsule, the note.
    EXPECT_EQ(card.ringSpoken, QStringList({card.dayNumberText + " " + card.ofYourCycleText, lineTexts(card)[0],
                                            lineTexts(card)[1], card.capsuleText, card.noteText})
                                   .join(", "));
}

TEST(CycleCard, windowLinesBeforeAndInsideTheWindow)
{
    const core::Journal journal = onePeriod();
    const auto f = journal.forecast(noon(2026, 3, 10));
    ASSERT_TRUE(f);
    const core::Calendar calendar;
    const QDate lo = calendar.dayOf(f->period.lower), hi = calendar.dayOf(f->period.upper);
    // The window's middle is found by adding half of daysTo(hi) to lo. The day-count line counts
    // to this middle, not to the window's first day.
    const QDate mid = lo.addDays(lo.daysTo(hi) / 2);
    const QString range = today_text::periodRange(lo, hi, core::AppLanguage::vi);
    const auto linesOn = [&](QDate day) {
        return lineTexts(cycleCardContent(journal, calendar.at(day, QTime(9, 0)), false, core::AppLanguage::vi));
    };
    const QString est = core::localizedFormat("today.est_range", core::AppLanguage::vi, range);

    EXPECT_EQ(linesOn(lo.addDays(-1)),
              (QStringList{core::localizedFormat("today.next_period_many", core::AppLanguage::vi,
                                                 qint64(lo.addDays(-1).daysTo(mid))),
                           est}));
    // On the window's first day, the two lines before the window become a single
    // period_window_range line.
    EXPECT_EQ(linesOn(lo), QStringList{core::localizedFormat("today.period_window_range", core::AppLanguage::vi, range)});
    EXPECT_EQ(cycleCardContent(journal, calendar.at(lo, QTime(9, 0)), false, core::AppLanguage::vi).noteKind, "uncertain");
}

TEST(CycleCard, withoutACycleTheCardGreetsAndThePeriodDayTurnsTheCapsule)
{
    const core::Journal journal = onePeriod();
    // 1 March comes before the only logged period, so there is no cycle: no progress, no dots and
    // no window lines. The ring is read only as the greeting. With true as the third argument the
    // title is "log today".
    const CycleCardContent before = cycleCardContent(journal, noon(2026, 3, 1), true, core::AppLanguage::en);
    EXPECT_FALSE(before.hasCycle);
    EXPECT_FALSE(before.progress.has_value());
    EXPECT_FALSE(before.progressValue().isValid()); // QML reads undefined
    EXPECT_TRUE(before.fertileFractions.isEmpty());
    EXPECT_TRUE(before.windowLines.isEmpty());
    EXPECT_EQ(before.capsuleText, core::localized("today.log_period", core::AppLanguage::en));
    EXPECT_EQ(before.quickLogTitle, core::localized("today.log_today", core::AppLanguage::en));
    EXPECT_EQ(before.ringSpoken, before.helloText);

    // 4 March is the third day from 2 March and a logged period day, so the capsule offers to edit
    // the period.
    const CycleCardContent onPeriod = cycleCardContent(journal, noon(2026, 3, 4), true, core::AppLanguage::en);
    EXPECT_EQ(onPeriod.cycleDay, 3);
    EXPECT_EQ(onPeriod.capsuleText, core::localized("today.edit_period", core::AppLanguage::en));
    EXPECT_EQ(onPeriod.dayNumberText, core::localizedFormat("today.day_number", core::AppLanguage::en, 3));
}

TEST(CycleCardText, TheWindowRangeBreaksOnlyAfterItsDash)
{
    const struct {
        core::AppLanguage language;
        QDate first, last;
        const char16_t *text;
    } cases[] = {
        {core::AppLanguage::vi, QDate(2026, 12, 27), QDate(2027, 1, 2), u"27\u00A0thg\u00A012\u00A0\u2013 2\u00A0thg\u00A01"},
        {core::AppLanguage::en, QDate(2026, 12, 27), QDate(2027, 1, 2), u"Dec\u00A027\u00A0\u2013 Jan\u00A02"},
    };
    // Each date keeps its parts joined by no-break spaces, and a no-break space also comes before
    // the en dash. The only plain space is after the dash, so a line can wrap only there, across a
    // year as well.
    for (const auto &c : cases)
        EXPECT_EQ(today_text::periodRange(c.first, c.last, c.language), QString::fromUtf16(c.text))
            << today_text::periodRange(c.first, c.last, c.language).toStdString();
}
