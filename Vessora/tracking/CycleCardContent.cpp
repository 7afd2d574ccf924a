/*
 * Builds the value the Today cycle card, quick-log pill and privacy line show for the focused day.
 * cycleCardContent reads the journal's cycles and its forecast as seen from that day, picks the
 * cycle through cycle_ring::focusedCycle and takes the ring's figures from cycle_ring::metrics. It
 * then fills every localized text, and adds the period-window lines from windowLines only when
 * both a cycle and a forecast exist. Instants are turned into calendar days first, so all
 * comparisons are between whole days.
 */
#include "tracking/CycleCardContent.h"

#include "core/DayKey.h"
#include "tracking/CycleRingMetrics.h"
#include "tracking/TodayDateText.h"

namespace vessora::tracking {

namespace {

// Pairs a text with one of the style names the QML line delegate switches on, given as a Latin-1
// literal.
CycleCardLine line(const QString &text, const char *style)
{
    return {text, QString::fromLatin1(style)};
}

// One or two lines about the predicted period as seen from the focused day.
QList<CycleCardLine> windowLines(const core::Forecast &forecast, const QDateTime &focusedDate, core::AppLanguage language)
{
    const core::Calendar calendar;
    const QDate lo = calendar.dayOf(forecast.period.lower);
    const QDate hi = calendar.dayOf(forecast.period.upper);
    const QDate focused = calendar.dayOf(focusedDate);
    const QString range = today_text::periodRange(lo, hi, language);
    // After the predicted period's last day, the window has passed: an emphasized note, with the
    // date range as a small line below.
    if (focused > hi)
        return {line(core::localized(QStringLiteral("today.window_passed"), language), "emphasis"),
                line(range, "small")};
    // Inside the predicted window, from its first through its last day, a single emphasized line
    // holds the range.
    if (focused >= lo)
        return {line(core::localizedFormat(QStringLiteral("today.period_window_range"), language, range), "emphasis")};
    // Before the window, the countdown is to the middle of the predicted period, not its first
    // day. Since focused is before lo and the middle is never before lo, n is at least 1. For
    // example, focused on 1 March with a middle of 6 March gives n = 5 and the plural text; n = 1
    // gives the singular one.
    const qint64 n = focused.daysTo(cycle_ring::middleOfPeriod(forecast));
    const QString countdown = n > 1 ? core::localizedFormat(QStringLiteral("today.next_period_many"), language, n)
                                    : core::localized(QStringLiteral("today.next_period_one"), language);
    return {line(countdown, "plain"),
            line(core::localizedFormat(QStringLiteral("today.est_range"), language, range), "smallFaded")};
}

} // namespace

// Wraps each line as a QVariant holding a cycleCardLine, so QML reads the lines in reading order.
QVariantList CycleCardContent::windowLineValues() const
{
    QVariantList values;
    values.reserve(windowLines.size());
    for (const CycleCardLine &windowLine : windowLines)
        values.append(QVariant::fromValue(windowLine));
    return values;
}

CycleCardContent cycleCardContent(const core::Journal &journal, const QDateTime &focusedDate, bool isFocusedToday,
                                  core::AppLanguage language)
{
    const core::Calendar calendar;
    const QDate focused = calendar.dayOf(focusedDate);
    const std::vector<core::Cycle> cycles = journal.cycles(calendar);
    const std::optional<core::Cycle> cycle = cycle_ring::focusedCycle(cycles, focused);
    const std::optional<core::Forecast> forecast = journal.forecast(focusedDate, calendar);
    // Whether the user marked the focused day as a period day, looked up by its day key in the
    // same calendar.
    const bool isPeriodDay = journal.periodDays.count(core::dayKey(focusedDate, calendar)) > 0;
    // Overdue means the focused day lies after the last day of the predicted period.
    const bool isDelayed = forecast && focused > calendar.dayOf(forecast->period.upper);
    const auto text = [language](const char *key) { return core::localized(QString::fromLatin1(key), language); };

    CycleCardContent out;
    out.hasCycle = cycle.has_value();
    out.helloText = text("today.hello");
    out.emptyHintText = text("today.empty_cycle_hint");
    out.ofYourCycleText = text("today.of_your_cycle");
    // Without a cycle, cycleDay and ringLength stay 0, progress stays empty (undefined in QML) and
    // there are no window lines.
    if (cycle) {
        const cycle_ring::Metrics ring = cycle_ring::metrics(*cycle, forecast, focused, journal.profile.cycleLength);
        out.cycleDay = int(ring.cycleDay);
        out.ringLength = int(ring.ringLength);
        out.progress = ring.progress;
        out.fertileFractions = ring.fertileFractions;
        out.dayNumberText = core::localizedFormat(QStringLiteral("today.day_number"), language, ring.cycleDay);
        if (forecast)
            out.windowLines = windowLines(*forecast, focusedDate, language);
    }
    out.isFocusedPeriodDay = isPeriodDay;
    out.capsuleText = text(isPeriodDay ? "today.edit_period" : "today.log_period");

    // The overdue note wins over the uncertain one.
    if (forecast && isDelayed)
        out.noteKind = QStringLiteral("delayed");
    else if (forecast && forecast->uncertain)
        out.noteKind = QStringLiteral("uncertain");
    // The note text follows the chosen kind and is empty when neither note applies.
    out.noteText = out.noteKind == QLatin1String("delayed")     ? text("today.delayed_period_note")
                   : out.noteKind == QLatin1String("uncertain") ? text("today.uncertain_note")
                                                                : QString();
    out.ringHint = text("today.ring_hint");
    if (out.hasCycle) {
        // The spoken line is the day-number text and the of-your-cycle text joined by a space,
        // then each window line, the capsule text and any note, all separated by a comma and a
        // space.
        QStringList spoken{out.dayNumberText + u' ' + out.ofYourCycleText};
        for (const CycleCardLine &windowLine : out.windowLines)
            spoken << windowLine.text;
        spoken << out.capsuleText;
        if (!out.noteText.isEmpty())
            spoken << out.noteText;
        out.ringSpoken = spoken.join(QStringLiteral(", "));
    } else {
        out.ringSpoken = out.helloText;
    }
    // The quick-log title differs between today and another selected day.
    out.quickLogTitle = text(isFocusedToday ? "today.log_today" : "today.log_selected_date");
    out.privacyText = text("today.private_note");
    return out;
}

} // namespace vessora::tracking

#include "moc_CycleCardContent.cpp"
