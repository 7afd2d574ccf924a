/*
 * Keeps the calendar tab's displayed month and rebuilds everything the tab shows from it: day
 * cells, legend, weekday names, stats rows, the selected-day card and the keyboard's day. refresh
 * is the single rebuild and returns early until a month is set. It is connected to journal changes
 * in attach and to the navigator's selected-date changes in setNavigator, and it also runs when
 * the month changes. User actions bump the selection tick, then page the month, write the selected
 * date to the navigator or raise one of its sheets. The static For helpers compute each piece from
 * a journal and a language without touching controller state.
 */
#include "tracking/CalendarController.h"

#include "tracking/TrackingDates.h"

#include "core/DayKey.h"
#include "core/TextPreview.h"

#include <algorithm>

namespace vessora::tracking {

namespace {

// The legend's rows in the interface language: period, predicted, fertile (only without
// hormonal contraception) and note.
QList<CalendarLegendRow> legendRows(bool hormonalContraception, core::AppLanguage language)
{
    const auto row = [language](const char *swatch, const char *key) {
        return CalendarLegendRow{QString::fromLatin1(swatch), core::localized(QString::fromLatin1(key), language)};
    };
    QList<CalendarLegendRow> rows;
    rows.append(row("period", QT_TRID_NOOP("calendar.legend.short_period")));
    rows.append(row("predicted", QT_TRID_NOOP("calendar.legend.short_predicted")));
    // The rows keep a fixed order; with hormonal contraception the legend has three rows instead
    // of four.
    if (!hormonalContraception)
        rows.append(row("fertile", QT_TRID_NOOP("calendar.legend.short_fertile")));
    rows.append(row("note", QT_TRID_NOOP("calendar.legend.short_note")));
    return rows;
}

} // namespace

const core::ListRoles<CalendarLegendRow> &CalendarLegendRow::roles()
{
    // Maps the QML role names to the row's fields; the table is built once, on first use.
    static const core::ListRoles<CalendarLegendRow> table{
        {"swatch", &CalendarLegendRow::swatch},
        {"caption", &CalendarLegendRow::caption},
    };
    return table;
}

using core::AppLanguage;
using core::Journal;

CalendarController::CalendarController(QObject *parent)
    : StoreScreenController(parent)
{
}

void CalendarController::setNavigator(core::Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    // Removes every connection from the old navigator so its date changes no longer rebuild this
    // controller.
    if (m_navigator)
        disconnect(m_navigator, nullptr, this, nullptr);
    m_navigator = navigator;
    if (m_navigator)
        connect(m_navigator, &core::Navigator::selectedDateChanged, this, &CalendarController::refresh);
    emit navigatorChanged();
    // Rebuilds at once, since the selected date read from the new navigator, or the fallback when
    // there is none, may differ.
    refresh();
}

QDateTime CalendarController::selectedDate(const QDateTime &fallback) const
{
    return m_navigator ? m_navigator->selectedDate() : fallback;
}

void CalendarController::attach(core::AppStore *store)
{
    connect(store, &core::AppStore::journalChanged, this, &CalendarController::refresh);
    // The screen opens on the current month every time it is made.
    m_displayedMonth = QDate();
    // Clearing the month first stops setDisplayedMonth's equality check from skipping this first
    // rebuild.
    setDisplayedMonth(core::Calendar().dayOf(now()));
}

void CalendarController::setDisplayedMonth(QDate anyDay)
{
    // Any day is normalised to the first of its month, so 14 March and 2 March both give 1 March
    // and the second call returns without rebuilding.
    const QDate first(anyDay.year(), anyDay.month(), 1);
    if (first == m_displayedMonth)
        return;
    m_displayedMonth = first;
    refresh();
}

void CalendarController::bumpTick()
{
    ++m_selectionTick;
    emit selectionTickChanged();
}

void CalendarController::shiftMonth(int months)
{
    bumpTick();
    // Before attach has set a month, paging only bumps the tick.
    if (m_displayedMonth.isValid())
        setDisplayedMonth(m_displayedMonth.addMonths(months));
}

void CalendarController::jumpToToday()
{
    bumpTick();
    const QDateTime instant = now();
    if (m_navigator)
        m_navigator->setSelectedDate(instant);
    // The navigator's signal rebuilds for the new selection; setDisplayedMonth rebuilds again only
    // if today's month was not already shown.
    setDisplayedMonth(core::Calendar().dayOf(instant));
}

void CalendarController::selectDay(int cellIndex)
{
    // Out-of-range indexes and leading blank cells are ignored, and no haptic tick is played.
    if (cellIndex < 0 || cellIndex >= m_days.count() || m_days.at(cellIndex).isBlank())
        return;
    const CalendarCell cell = m_days.at(cellIndex);
    bumpTick();
    if (m_navigator)
        m_navigator->setSelectedDate(core::Calendar().startOfDay(cell.date));
    // Choosing a trailing cell, for example 2 April in a March grid, pages the grid to April.
    if (!cell.inDisplayedMonth)
        setDisplayedMonth(cell.date);
}

void CalendarController::moveSelection(int days, int months)
{
    const core::Calendar calendar;
    const QDate selected = calendar.dayOf(selectedDate(now()));
    const QDate target = selected.addMonths(months).addDays(days);
    // A zero step, or one leaving QDate's valid range, does nothing and plays no tick.
    if (!target.isValid() || target == selected)
        return;
    bumpTick();
    // The month and the selection move together, so the keyboard's day goes straight to the
    // target and never stops on the first day of the month left behind or of the new one.
    m_displayedMonth = QDate(target.year(), target.month(), 1);
    // With a navigator, the rebuild comes from its selected-date signal once the new date is set;
    // without one, the controller rebuilds itself.
    if (m_navigator)
        m_navigator->setSelectedDate(calendar.startOfDay(target));
    else
        refresh();
}

void CalendarController::openDailyLog()
{
    bumpTick();
    if (m_navigator)
        m_navigator->setShowLog(true);
}

void CalendarController::openPeriodEditor()
{
    bumpTick();
    if (m_navigator)
        m_navigator->setShowPeriod(true);
}

QStringList CalendarController::weekdaySymbolsFor(AppLanguage language)
{
    // Monday first in both languages, whatever week the locale prefers.
    const QLocale locale = core::localeFor(language);
    QStringList symbols;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        symbols << locale.dayName(day, QLocale::ShortFormat);
    return symbols;
}

QString CalendarController::nextPeriodText(const std::optional<core::Forecast> &forecast, AppLanguage language)
{
    // Without a forecast, the row shows the localized "none" text.
    if (!forecast)
        return core::localized(QString::fromLatin1(QT_TRID_NOOP("calendar.stats.none")), language);
    // Only the first day of the predicted period is shown, written as month and day.
    const QDate first = core::Calendar().dayOf(forecast->period.lower);
    return core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("calendar.stats.next_approx")), language,
                                 monthDayText(first, language));
}

QVariantList CalendarController::statsRowsFor(const Journal &journal, const std::optional<core::Forecast> &forecast,
                                              AppLanguage language)
{
    const auto row = [](const char *id, const char *index, const QString &title, const QString &value) {
        return QVariantMap{{QStringLiteral("id"), QString::fromLatin1(id)},
                           {QStringLiteral("indexLabel"), QString::fromLatin1(index)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("value"), value}};
    };
    const QString days = QString::fromLatin1(QT_TRID_NOOP("calendar.stats.days_value"));
    // Three rows with fixed ids and index labels 01. to 03.; both lengths use the same days key,
    // each with the profile's own count.
    return {
        row("cycle", "01.", core::localized(QString::fromLatin1(QT_TRID_NOOP("calendar.stats.cycle_length")), language),
            core::localizedCount(days, language, journal.profile.cycleLength)),
        row("period", "02.",
            core::localized(QString::fromLatin1(QT_TRID_NOOP("calendar.stats.period_length")), language),
            core::localizedCount(days, language, journal.profile.periodLength)),
        row("next", "03.", core::localized(QString::fromLatin1(QT_TRID_NOOP("calendar.stats.next_period")), language),
            nextPeriodText(forecast, language)),
    };
}

SelectedDayCard CalendarController::cardFor(const Journal &journal, QDate selected, QDate today, AppLanguage language)
{
    SelectedDayCard card;
    const QString key = core::dayKey(selected);
    card.dateText = fullDateText(selected, language);
    // The comparison is strict, so today itself is never marked as future.
    card.isFuture = selected > today;
    card.isPeriod = journal.periodDays.contains(key);

    const auto found = journal.observations.find(key);
    // With no entry, or an empty one, the card keeps hasCheckin false and an empty summary and
    // note.
    if (found == journal.observations.end() || found->second.isEmpty())
        return card;
    const core::DailyEntry &entry = found->second;
    card.hasCheckin = true;
    QStringList parts;
    // A flow of "None" is left out, so a day with only two tags shows just those two tags joined
    // by the middle dot.
    if (entry.flow != QLatin1String("None"))
        parts << core::localizedFlow(entry.flow, language);
    // The tag set is ordered by raw value already.
    for (const QString &tag : entry.tags)
        parts << core::localizedTag(tag, language);
    card.summary = parts.join(QStringLiteral(" \u00B7 "));
    const core::TextPreview note = core::textPreview(entry.note, core::kCardTextLimits);
    card.note = note.shown();
    card.noteCut = note.cut;
    return card;
}

void CalendarController::refresh()
{
    if (!m_displayedMonth.isValid())
        return;
    const AppLanguage language = this->language();
    // Without a store, the month still renders from an empty journal, with no marks and no
    // forecast.
    static const Journal emptyJournal;
    const Journal &journal = store() ? store()->journal() : emptyJournal;
    const core::Calendar calendar;
    const QDateTime instant = now();
    const QDate today = calendar.dayOf(instant);
    const QDate selected = calendar.dayOf(selectedDate(instant));
    // The forecast is computed once and shared by the cells, the stats rows and the card.
    const std::optional<core::Forecast> forecast = journal.forecast(instant, calendar);

    const QString name = monthNameText(m_displayedMonth.month(), language);
    const QString year = numberText(m_displayedMonth.year(), language);
    // The texts are compared as well as the month, so a language change that renames the same
    // month still emits monthChanged.
    const bool monthMoved = name != m_monthName || year != m_yearText || m_shownMonth != m_displayedMonth;
    m_monthName = name;
    m_yearText = year;
    m_shownMonth = m_displayedMonth;

    // The journal pointer is only read while cellsFor runs inside this call.
    CalendarMarks marks{&journal, forecast, today, selected, language};
    m_days.setRows(CalendarMonthModel::cellsFor(m_displayedMonth, marks));
    m_legend.setRows(legendRows(journal.profile.hormonalContraception, language));
    if (monthMoved)
        emit monthChanged();

    assign(m_weekdaySymbols, weekdaySymbolsFor(language), &CalendarController::weekdaySymbolsChanged);
    assign(m_statsRows, statsRowsFor(journal, forecast, language), &CalendarController::statsRowsChanged);
    assign(m_card, cardFor(journal, selected, today, language), &CalendarController::cardChanged);
    // For example, with 10 May selected and June shown, the keyboard stands on 1 June.
    const bool selectedShows = selected.year() == m_displayedMonth.year() && selected.month() == m_displayedMonth.month();
    assign(m_keyboardDay, core::dayKey(selectedShows ? selected : m_displayedMonth),
           &CalendarController::keyboardDayChanged);
}

} // namespace vessora::tracking

#include "moc_CalendarController.cpp"
