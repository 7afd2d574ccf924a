#include "tracking/CycleCardContent.h"

#include "core/DayKey.h"
#include "tracking/CycleRingMetrics.h"
#include "tracking/TodayDateText.h"

namespace vessora::tracking {

namespace {

QVariantMap line(const QString &text, const char *style)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("style"), QString::fromLatin1(style)}};
}

// One or two lines about the predicted period as seen from the focused day.
QVariantList windowLines(const core::Forecast &forecast, const QDateTime &focusedDate, core::AppLanguage language)
{
    const core::Calendar calendar;
    const QDate lo = calendar.dayOf(forecast.period.lower);
    const QDate hi = calendar.dayOf(forecast.period.upper);
    const QDate focused = calendar.dayOf(focusedDate);
    const QString range = today_text::periodRange(lo, hi, language);
    if (focused > hi)
        return {line(core::localized(QStringLiteral("today.window_passed"), language), "emphasis"),
                line(range, "small")};
    if (focused >= lo)
        return {line(core::localizedFormat(QStringLiteral("today.period_window_range"), language, range), "emphasis")};
    const qint64 n = focused.daysTo(cycle_ring::middleOfPeriod(forecast));
    const QString countdown = n > 1 ? core::localizedFormat(QStringLiteral("today.next_period_many"), language, n)
                                    : core::localized(QStringLiteral("today.next_period_one"), language);
    return {line(countdown, "plain"),
            line(core::localizedFormat(QStringLiteral("today.est_range"), language, range), "smallFaded")};
}

} // namespace

QVariantMap cycleCardContent(const core::Journal &journal, const QDateTime &focusedDate, bool isFocusedToday,
                             core::AppLanguage language)
{
    const core::Calendar calendar;
    const QDate focused = calendar.dayOf(focusedDate);
    const std::vector<core::Cycle> cycles = journal.cycles(calendar);
    const std::optional<core::Cycle> cycle = cycle_ring::focusedCycle(cycles, focused);
    const std::optional<core::Forecast> forecast = journal.forecast(focusedDate, calendar);
    const bool isPeriodDay = journal.periodDays.count(core::dayKey(focusedDate, calendar)) > 0;
    const bool isDelayed = forecast && focused > calendar.dayOf(forecast->period.upper);
    const auto text = [language](const char *key) { return core::localized(QString::fromLatin1(key), language); };

    QVariantMap out;
    out[QStringLiteral("hasCycle")] = cycle.has_value();
    out[QStringLiteral("helloText")] = text("today.hello");
    out[QStringLiteral("emptyHintText")] = text("today.empty_cycle_hint");
    out[QStringLiteral("ofYourCycleText")] = text("today.of_your_cycle");
    QVariantList fractions;
    if (cycle) {
        const cycle_ring::Metrics ring = cycle_ring::metrics(*cycle, forecast, focused, journal.profile.cycleLength);
        out[QStringLiteral("cycleDay")] = ring.cycleDay;
        out[QStringLiteral("ringLength")] = ring.ringLength;
        out[QStringLiteral("progress")] = ring.progress;
        for (double f : ring.fertileFractions)
            fractions.append(f);
        out[QStringLiteral("dayNumberText")] =
            core::localizedFormat(QStringLiteral("today.day_number"), language, ring.cycleDay);
        out[QStringLiteral("windowLines")] = forecast ? windowLines(*forecast, focusedDate, language) : QVariantList();
    } else {
        out[QStringLiteral("cycleDay")] = 0;
        out[QStringLiteral("ringLength")] = 0;
        out[QStringLiteral("progress")] = QVariant();
        out[QStringLiteral("dayNumberText")] = QString();
        out[QStringLiteral("windowLines")] = QVariantList();
    }
    out[QStringLiteral("fertileFractions")] = fractions;
    out[QStringLiteral("isFocusedPeriodDay")] = isPeriodDay;
    out[QStringLiteral("capsuleText")] = text(isPeriodDay ? "today.edit_period" : "today.log_period");

    // The overdue note wins over the uncertain one.
    QString noteKind;
    if (forecast && isDelayed)
        noteKind = QStringLiteral("delayed");
    else if (forecast && forecast->uncertain)
        noteKind = QStringLiteral("uncertain");
    out[QStringLiteral("noteKind")] = noteKind;
    out[QStringLiteral("noteText")] = noteKind == QLatin1String("delayed")     ? text("today.delayed_period_note")
                                      : noteKind == QLatin1String("uncertain") ? text("today.uncertain_note")
                                                                                : QString();
    out[QStringLiteral("ringHint")] = text("today.ring_hint");
    out[QStringLiteral("quickLogTitle")] = text(isFocusedToday ? "today.log_today" : "today.log_selected_date");
    out[QStringLiteral("privacyText")] = text("today.private_note");
    return out;
}

} // namespace vessora::tracking
