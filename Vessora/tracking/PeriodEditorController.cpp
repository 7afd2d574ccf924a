/*
 * Holds the period editor's working copy of period days and keeps its month list in step with it.
 * setDate or a store refresh runs reset, which copies the journal's period days into both the
 * original set and the working set and lays out months 0 to 2. toggle edits the working set and
 * has only the affected month re-read it. The month and day models read ticks through a pointer to
 * m_selected, and save writes the difference between the two sets through the store.
 */
#include "tracking/PeriodEditorController.h"

#include "tracking/LogVocabulary.h"
#include "tracking/TrackingDates.h"

namespace vessora::tracking {

namespace {
constexpr int kMonthsPerPress = 12;
}

PeriodEditorController::PeriodEditorController(QObject *parent)
    : StoreScreenController(parent)
{
}

void PeriodEditorController::setDate(const QDateTime &date)
{
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged();
    // Done here as well as in reset, because reset returns early without a store or with an
    // invalid date and the name must still follow the new day.
    refreshSheetName();
    reset();
}

void PeriodEditorController::refreshSheetName()
{
    const core::AppLanguage language = this->language();
    const QString title = core::localized(QString::fromLatin1(QT_TRID_NOOP("period_editor.title")), language);
    const QString day = m_date.isValid() ? weekdayMonthDayText(core::Calendar().dayOf(m_date), language) : QString();
    assign(m_sheetName,
           day.isEmpty() ? title
                         : core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("a11y.value_pair")), language, title, day),
           &PeriodEditorController::sheetNameChanged);
}

QDate PeriodEditorController::today() const
{
    return core::Calendar().dayOf(now());
}

QStringList PeriodEditorController::weekdaySymbolsFor(core::AppLanguage language)
{
    const QLocale locale = core::localeFor(language);
    // Qt numbers Monday 1 to Sunday 7. With first = 7, i = 0 gives (6 + 0) % 7 + 1 = 7 (Sunday)
    // and i = 1 gives 1 (Monday).
    const int first = int(locale.firstDayOfWeek());
    QStringList symbols;
    for (int i = 0; i < 7; ++i)
        symbols << locale.standaloneDayName((first - 1 + i) % 7 + 1, QLocale::NarrowFormat);
    return symbols;
}

void PeriodEditorController::reset()
{
    if (!store() || !m_date.isValid())
        return;
    const core::AppLanguage language = this->language();
    refreshSheetName();
    assign(m_weekdaySymbols, weekdaySymbolsFor(language), &PeriodEditorController::weekdaySymbolsChanged);
    m_original = store()->journal().periodDays;
    m_selected = m_original;
    // m_selected is declared before m_months, so it outlives the day models that hold its address.
    m_months.reset(core::Calendar().dayOf(m_date), 0, 2, language, today(), &m_selected);
}

void PeriodEditorController::toggle(const QString &dayKey)
{
    const auto day = core::dayFromDayKey(dayKey);
    if (!day || *day > today())
        return;
    // When the day was not ticked, erase removes nothing and the day is inserted instead, so one
    // call both ticks and unticks.
    if (!m_selected.erase(dayKey))
        m_selected.insert(dayKey);
    m_months.updateKeys({dayKey});
}

void PeriodEditorController::showEarlierMonths()
{
    m_months.extend(m_months.firstOffset() - kMonthsPerPress, m_months.lastOffset());
}

void PeriodEditorController::showLaterMonths()
{
    m_months.extend(m_months.firstOffset(), m_months.lastOffset() + kMonthsPerPress);
}

void PeriodEditorController::applyChanges(core::Journal &journal, const core::DayKeySet &original,
                                          const core::DayKeySet &selected)
{
    // With original {a, b} and selected {b, c}, a is removed, c is added and b is left alone.
    for (const QString &key : original) {
        if (!selected.contains(key))
            journal.periodDays.erase(key);
    }
    for (const QString &key : selected) {
        if (original.contains(key))
            continue;
        journal.periodDays.insert(key);
        const auto found = journal.observations.find(key);
        if (found != journal.observations.end() && found->second.flow == QLatin1String(vocabulary::kSpotting))
            found->second.flow = QString::fromLatin1(vocabulary::kNoFlow);
    }
}

bool PeriodEditorController::save()
{
    if (!store())
        return false;
    const core::DayKeySet original = m_original;
    const core::DayKeySet selected = m_selected;
    // The store may be gone by the time the save answers; closeRequested is emitted either way.
    QPointer<core::AppStore> saving = store();
    follow(saving->save([&](core::Journal &journal) { applyChanges(journal, original, selected); }),
           [this, saving](bool saved) {
               // A refused save keeps the ticks; the store tells why in its alert.
               if (!saved)
                   return;
               if (saving)
                   saving->startScheduleReminders(false);
               emit closeRequested();
           });
    return true;
}

} // namespace vessora::tracking

#include "moc_PeriodEditorController.cpp"
