/*
 * Builds the history tab's derived data from the store's journal. rowsFor turns the journal's
 * cycles into list rows, newest first, and chartFor turns the last twelve cycles into a length
 * chart. refresh is connected to the journal's change signal in attach and recomputes both. It
 * emits cyclesChanged only when the list switches between empty and non-empty, and hands the new
 * chart to assign along with chartChanged. setExcluded edits the exclusion set through the store's
 * save and, once that save answers true and the store still exists, asks the store to reschedule
 * reminders.
 */
#include "tracking/HistoryController.h"

#include "tracking/TrackingDates.h"

#include <algorithm>

namespace vessora::tracking {

using core::AppLanguage;

HistoryController::HistoryController(QObject *parent)
    : StoreScreenController(parent)
{
}

void HistoryController::attach(core::AppStore *store)
{
    // Only the journal signal is connected here, and each journal change rebuilds both the rows
    // and the chart.
    connect(store, &core::AppStore::journalChanged, this, &HistoryController::refresh);
}

QList<CycleRow> HistoryController::rowsFor(const core::Journal &journal, const QDateTime &now,
                                                  AppLanguage language)
{
    const core::Calendar calendar;
    const std::vector<core::Cycle> cycles = journal.cycles(calendar);
    QList<CycleRow> rows;
    rows.reserve(qsizetype(cycles.size()));
    // Iterating in reverse puts the newest cycle at the top of the list, the opposite of the
    // chart's oldest-first order.
    for (auto it = cycles.rbegin(); it != cycles.rend(); ++it) {
        const core::Cycle &cycle = *it;
        CycleRow row;
        row.id = cycle.id(calendar);
        row.startText = monthDayYearText(calendar.dayOf(cycle.start), language);
        // A cycle without a length gets the current-cycle text instead of a day count.
        row.hasLength = cycle.length.has_value();
        row.lengthText = row.hasLength
                             ? core::localizedCount(QString::fromLatin1(QT_TRID_NOOP("history.cycle_days")), language,
                                                     *cycle.length)
                             : core::localized(QString::fromLatin1(QT_TRID_NOOP("history.current_cycle")), language);
        row.bleedText = core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("history.bleed_days")), language,
                                              cycle.bleedDays);
        // The row id is the key that setExcluded stores, so a row reads as excluded once its id is
        // in excludedStarts.
        row.excluded = journal.excludedStarts.contains(row.id);
        // The note shows for a cycle longer than 90 days or one started at least 366 days before
        // now. For example, a 95-day cycle gets it, as does a 30-day cycle started 400 days ago.
        row.omittedNote = (cycle.length && *cycle.length > kOmittedLength)
                          || core::daysBetween(cycle.start, now, calendar) >= kOmittedAgeDays;
        rows.push_back(std::move(row));
    }
    return rows;
}

LengthChart HistoryController::chartFor(const std::vector<core::Cycle> &cycles, AppLanguage language)
{
    const core::Calendar calendar;
    LengthChart chart;
    // Only the last kChartCycles cycles are scanned. With 15 cycles, first is 3 and indices 3 to
    // 14 are read; with 5, first is 0. Cycles without a length are then dropped.
    const std::size_t first = cycles.size() > std::size_t(kChartCycles) ? cycles.size() - kChartCycles : 0;
    std::vector<const core::Cycle *> measured;
    for (std::size_t i = first; i < cycles.size(); ++i)
        if (cycles[i].length)
            measured.push_back(&cycles[i]);
    // With nothing measured, the default chart stays: no points, yMax 40 and no ticks or labels,
    // so hasLengths reads false.
    if (measured.empty())
        return chart;

    const QDate from = calendar.dayOf(measured.front()->start);
    const QDate to = calendar.dayOf(measured.back()->start);
    // Each point's x is its start's offset in days divided by this span. For example, starts on
    // days 0, 30 and 60 give x values of 0, 0.5 and 1. When the span is 0, every point gets 0.5.
    const qint64 span = from.daysTo(to);
    // Starting from the long reference keeps the scale above the 35-day line even when every cycle
    // is shorter.
    qint64 longest = kLongReference;
    for (const core::Cycle *cycle : measured) {
        const qint64 day = from.daysTo(calendar.dayOf(cycle->start));
        // Each value with its label, as a chart's point is read: "Started: …, Days: …".
        const QString pair = QString::fromLatin1(QT_TRID_NOOP("a11y.value_pair"));
        const QString spoken =
            core::localizedFormat(pair, language,
                                  core::localized(QString::fromLatin1(QT_TRID_NOOP("history.chart.started")), language),
                                  monthDayYearText(calendar.dayOf(cycle->start), language))
            + QStringLiteral(", ")
            + core::localizedFormat(pair, language,
                                    core::localized(QString::fromLatin1(QT_TRID_NOOP("history.chart.days")), language),
                                    int(*cycle->length));
        chart.points.push_back(
            {cycle->id(calendar), span > 0 ? double(day) / double(span) : 0.5, *cycle->length, spoken});
        longest = std::max(longest, *cycle->length);
    }
    // A round top above the longest length and the upper reference line, with four to six
    // labelled steps.
    const qint64 step = longest <= 40 ? 10 : longest <= 100 ? 20 : 50;
    // The top is always strictly above longest. For longest 35: step 10, yMax (3+1)*10 = 40, ticks
    // 0 to 40. For longest 45: step 20, yMax 60, ticks 0, 20, 40 and 60.
    chart.yMax = (longest / step + 1) * step;
    for (qint64 tick = 0; tick <= chart.yMax; tick += step)
        chart.yTicks.push_back(tick);
    // A span that crosses a new year names the years, so the two dates never read backwards.
    const auto label = [&](QDate day) {
        return from.year() != to.year() ? monthDayYearText(day, language) : monthDayText(day, language);
    };
    chart.xLabels << label(from);
    // When every plotted start falls on one day, only one label is given.
    if (span > 0)
        chart.xLabels << label(to);
    return chart;
}

QVariantList HistoryController::chartPoints() const
{
    // Each map's y carries the length in days, and spoken carries the screen-reader text.
    QVariantList points;
    for (const LengthChart::Point &p : m_chart.points)
        points << QVariantMap{{QStringLiteral("id"), p.id},
                              {QStringLiteral("x"), p.x},
                              {QStringLiteral("y"), p.days},
                              {QStringLiteral("spoken"), p.spoken}};
    return points;
}

QList<int> HistoryController::chartTicks() const
{
    QList<int> ticks;
    for (qint64 tick : m_chart.yTicks)
        ticks << int(tick);
    return ticks;
}

void HistoryController::refresh()
{
    // Without a store there is nothing to derive, and the previous rows and chart stay.
    if (!store())
        return;
    const AppLanguage language = this->language();
    // Comparing before and after limits cyclesChanged to the moments when the list becomes empty
    // or stops being empty.
    const bool had = hasCycles();
    m_cycles.setRows(rowsFor(store()->journal(), now(), language));
    if (had != hasCycles())
        emit cyclesChanged();
    assign(m_chart, chartFor(store()->journal().cycles(), language), &HistoryController::chartChanged);
}

bool HistoryController::setExcluded(const QString &cycleId, bool excluded)
{
    if (!store() || !store()->canSave())
        return false;
    // The QPointer lets the later answer notice whether the store has gone before the save
    // finishes.
    QPointer<core::AppStore> saving = store();
    follow(saving->save([&](core::Journal &journal) {
        if (excluded)
            journal.excludedStarts.insert(cycleId);
        else
            journal.excludedStarts.erase(cycleId);
    }),
           [saving](bool saved) {
               // Reminders are rescheduled with false, which means without asking for permission,
               // and only after a successful save.
               if (saved && saving)
                   saving->startScheduleReminders(false);
           });
    // True only means the change was handed to the store; the save's own result arrives later
    // through follow.
    return true;
}

} // namespace vessora::tracking

#include "moc_HistoryController.cpp"
