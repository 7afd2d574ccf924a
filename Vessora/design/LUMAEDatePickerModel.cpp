/*
 * Drives a month-grid date picker that works in day-key strings. It keeps the selected day, the
 * optional minimum and maximum (both as text and as parsed dates) and the first day of the shown
 * month. Every change of the shown month goes through show(), which emits the month and title
 * signals and, when the grid shape changes, the row signal. A bound that does not parse becomes an
 * invalid QDate and means no limit. The key helpers called from QML change no state; movedDay is
 * the only one that clamps to the model's own bounds.
 */
#include "LUMAEDatePickerModel.h"

#include "core/DayKey.h"

namespace vessora::design {

namespace {

// The shown month is always stored as its first day, and the comparisons below rely on that.
QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

// A key that dayFromDayKey cannot read gives an invalid QDate, which callers treat as absent.
QDate parsed(const QString &key)
{
    return core::dayFromDayKey(key).value_or(QDate());
}

} // namespace

LUMAEDatePickerModel::LUMAEDatePickerModel(QObject *parent)
    : QObject(parent)
    , m_shown(2000, 1, 1) // until a day is given; the model never reads the clock
{
}

void LUMAEDatePickerModel::setSelectedDay(const QString &day)
{
    if (m_selectedDay == day)
        return;
    m_selectedDay = day;
    emit selectedDayChanged();
    // The selected key is stored even when it does not parse; only a valid day moves the view to
    // its month.
    if (const QDate date = parsed(day); date.isValid())
        show(firstOfMonth(date));
}

void LUMAEDatePickerModel::setMinimumDay(const QString &day)
{
    if (m_minimumDay == day)
        return;
    m_minimumDay = day;
    m_minimum = parsed(day);
    emit rangeChanged();
    // With no selection, a valid minimum moves the view to the minimum's month.
    if (m_selectedDay.isEmpty() && m_minimum.isValid())
        show(firstOfMonth(m_minimum));
    else
        emit shownMonthChanged(); // the steps' limits moved
}

void LUMAEDatePickerModel::setMaximumDay(const QString &day)
{
    if (m_maximumDay == day)
        return;
    m_maximumDay = day;
    m_maximum = parsed(day);
    emit rangeChanged();
    // The maximum moves the view only when there is neither a selection nor a valid minimum, so
    // the minimum's month wins when both are set.
    if (m_selectedDay.isEmpty() && m_maximum.isValid() && !m_minimum.isValid())
        show(firstOfMonth(m_maximum));
    else
        emit shownMonthChanged();
}

void LUMAEDatePickerModel::setLanguage(core::AppLanguage language)
{
    if (language == m_language)
        return;
    // The counts are taken before the change because the locale's first weekday decides them. The
    // row signal fires only if one of them changed.
    const int rows = shownWeekRows();
    const int before = shownWeeksBefore();
    m_language = language;
    emit languageChanged();
    emit titleChanged();
    if (shownWeekRows() != rows || shownWeeksBefore() != before)
        emit shownWeekRowsChanged();
}

int LUMAEDatePickerModel::weekRows(QDate month, Qt::DayOfWeek firstDay)
{
    const QDate first(month.year(), month.month(), 1);
    // lead counts the grid cells before the 1st. Example: a month starting on Wednesday (3) with
    // Monday (1) first gives lead 2, and 31 days give (2 + 31 + 6) / 7 = 5 rows.
    const int lead = (first.dayOfWeek() - int(firstDay) + 7) % 7;
    return (lead + first.daysInMonth() + 6) / 7;
}

int LUMAEDatePickerModel::weeksBefore(QDate month, Qt::DayOfWeek firstDay)
{
    // Gives 1 only when the 1st falls on the week's first day, such as a month starting on Monday
    // when weeks start on Monday.
    return QDate(month.year(), month.month(), 1).dayOfWeek() == int(firstDay) ? 1 : 0;
}

int LUMAEDatePickerModel::shownWeeksBefore() const
{
    return weeksBefore(m_shown, core::localeFor(m_language).firstDayOfWeek());
}

int LUMAEDatePickerModel::shownWeekRows() const
{
    // The weeks of the grid: those of the language's own locale, as the view gives the grid.
    return weekRows(m_shown, core::localeFor(m_language).firstDayOfWeek());
}

QString LUMAEDatePickerModel::title() const
{
    QLocale locale = core::localeFor(m_language);
    // Keeps a group separator out of the year.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString month = locale.standaloneMonthName(m_shown.month(), QLocale::LongFormat);
    const QString year = locale.toString(m_shown.year());
    // English joins month and year with a space; every other language uses the " năm " joiner.
    if (m_language == core::AppLanguage::en)
        return month + QLatin1Char(' ') + year;
    return month + QStringLiteral(" năm ") + year;
}

bool LUMAEDatePickerModel::canShowPreviousMonth() const
{
    // Compares month starts: the view can step back while the minimum's month is earlier than the
    // shown month.
    return !m_minimum.isValid() || firstOfMonth(m_minimum) < m_shown;
}

bool LUMAEDatePickerModel::canShowNextMonth() const
{
    return !m_maximum.isValid() || m_shown < firstOfMonth(m_maximum);
}

void LUMAEDatePickerModel::showMonth(int by)
{
    // m_shown is a first of month, so the target is one too. It is clamped to the bound months, so
    // a step past a bound lands on that bound's month.
    QDate target = m_shown.addMonths(by);
    if (m_minimum.isValid() && target < firstOfMonth(m_minimum))
        target = firstOfMonth(m_minimum);
    if (m_maximum.isValid() && target > firstOfMonth(m_maximum))
        target = firstOfMonth(m_maximum);
    show(target);
}

void LUMAEDatePickerModel::show(QDate month)
{
    // Invalid or unchanged months return early, so no signals are emitted.
    if (!month.isValid() || month == m_shown)
        return;
    const int rows = shownWeekRows();
    const int before = shownWeeksBefore();
    m_shown = month;
    emit shownMonthChanged();
    emit titleChanged();
    if (shownWeekRows() != rows || shownWeeksBefore() != before)
        emit shownWeekRowsChanged();
}

QString LUMAEDatePickerModel::dayKey(int year, int month, int day) const
{
    // month is zero-based here, hence the + 1: month 0 is January.
    return core::dayKey(QDate(year, month + 1, day));
}

bool LUMAEDatePickerModel::inRange(QDate day) const
{
    // Both bounds are inclusive, and an invalid bound does not limit.
    return day.isValid() && (!m_minimum.isValid() || day >= m_minimum) && (!m_maximum.isValid() || day <= m_maximum);
}

// Checks against the bounds passed in, not the model's own.
bool LUMAEDatePickerModel::isWithin(const QString &day, const QString &minimum, const QString &maximum) const
{
    const QDate date = parsed(day);
    const QDate low = parsed(minimum);
    const QDate high = parsed(maximum);
    return date.isValid() && (!low.isValid() || date >= low) && (!high.isValid() || date <= high);
}

QString LUMAEDatePickerModel::spokenDay(const QString &day) const
{
    return core::localeFor(m_language).toString(parsed(day), QLocale::LongFormat);
}

QString LUMAEDatePickerModel::keyboardDay(const QString &preferred, const QString &selected, int shownYear,
                                          int shownMonth, const QString &minimum, const QString &maximum) const
{
    // shownMonth is zero-based, as in dayKey; an invalid year or month yields a null key.
    const QDate month(shownYear, shownMonth + 1, 1);
    if (!month.isValid())
        return {};
    const QDate low = parsed(minimum);
    const QDate high = parsed(maximum);
    const auto fits = [&](QDate date) {
        return date.isValid() && firstOfMonth(date) == month && (!low.isValid() || date >= low)
               && (!high.isValid() || date <= high);
    };
    // Tries the preferred day first, then the selected one; each must lie in the shown month and
    // within the bounds.
    for (const QDate date : {parsed(preferred), parsed(selected)}) {
        if (fits(date))
            return core::dayKey(date);
    }
    // Falls back to the 1st, raised to the minimum when the minimum is later. A shown March with
    // minimum March 10 gives March 10; a minimum in April fails fits.
    QDate first = month;
    if (low.isValid() && first < low)
        first = low;
    return fits(first) ? core::dayKey(first) : QString();
}

QString LUMAEDatePickerModel::movedDay(const QString &day, int days, int months) const
{
    QDate date = parsed(day);
    if (!date.isValid())
        return {};
    // Months are added before days. QDate limits Jan 31 + 1 month to the month's last day, then
    // the days are added, and the result is clamped to the model's bounds.
    date = date.addMonths(months).addDays(days);
    if (m_minimum.isValid() && date < m_minimum)
        date = m_minimum;
    if (m_maximum.isValid() && date > m_maximum)
        date = m_maximum;
    return core::dayKey(date);
}

void LUMAEDatePickerModel::showMonthOf(const QString &day)
{
    // The month difference, for example November to the next February: 12 + 2 - 11 = 3 steps
    // forward, then clamped by showMonth.
    if (const QDate date = parsed(day); date.isValid())
        showMonth((date.year() - m_shown.year()) * 12 + date.month() - m_shown.month());
}

bool LUMAEDatePickerModel::pick(const QString &day)
{
    const QDate date = parsed(day);
    // Only a valid, in-range day of the shown month is accepted; picked carries the key rebuilt
    // from the parsed date.
    if (!date.isValid() || firstOfMonth(date) != m_shown || !inRange(date))
        return false;
    emit picked(core::dayKey(date));
    return true;
}

} // namespace vessora::design

#include "moc_LUMAEDatePickerModel.cpp"
