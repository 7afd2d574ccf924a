#include "tracking/PeriodEditorController.h"

#include "platform/Clock.h"
#include "tracking/LogVocabulary.h"

namespace vessora::tracking {

namespace {
constexpr int kMonthsPerPress = 12;
}

PeriodEditorController::PeriodEditorController(QObject *parent)
    : QObject(parent)
{
}

void PeriodEditorController::setStore(core::AppStore *store)
{
    if (store == m_store)
        return;
    m_store = store;
    emit storeChanged();
    reset();
}

void PeriodEditorController::setDate(const QDateTime &date)
{
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged();
    reset();
}

QDate PeriodEditorController::today() const
{
    const QDateTime now = m_store && m_store->platform().clock ? m_store->platform().clock->now()
                                                               : QDateTime::currentDateTime();
    return core::Calendar().dayOf(now);
}

QStringList PeriodEditorController::weekdaySymbolsFor(core::AppLanguage language)
{
    const QLocale locale = core::localeFor(language);
    const int first = int(locale.firstDayOfWeek());
    QStringList symbols;
    for (int i = 0; i < 7; ++i)
        symbols << locale.standaloneDayName((first - 1 + i) % 7 + 1, QLocale::NarrowFormat);
    return symbols;
}

void PeriodEditorController::reset()
{
    if (!m_store || !m_date.isValid())
        return;
    const core::AppLanguage language = m_store->language();
    const QStringList symbols = weekdaySymbolsFor(language);
    if (symbols != m_weekdaySymbols) {
        m_weekdaySymbols = symbols;
        emit weekdaySymbolsChanged();
    }
    m_original = m_store->journal().periodDays;
    m_selected = m_original;
    m_months.reset(core::Calendar().dayOf(m_date), 0, 2, language, today(), &m_selected);
    setErrorText(QString());
    emit selectionChanged();
}

void PeriodEditorController::toggle(const QString &dayKey)
{
    const auto day = core::dayFromDayKey(dayKey);
    if (!day || *day > today())
        return;
    if (!m_selected.erase(dayKey))
        m_selected.insert(dayKey);
    m_months.updateKeys({dayKey});
    emit selectionChanged();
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

void PeriodEditorController::setErrorText(const QString &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

bool PeriodEditorController::save()
{
    if (!m_store)
        return false;
    const core::DayKeySet original = m_original;
    const core::DayKeySet selected = m_selected;
    if (!m_store->save([&](core::Journal &journal) { applyChanges(journal, original, selected); })) {
        setErrorText(m_store->text(QString::fromLatin1(core::AppStore::kErrorVaultSave)));
        return false;
    }
    setErrorText(QString());
    m_store->startScheduleReminders(false);
    emit closeRequested();
    return true;
}

} // namespace vessora::tracking

#include "moc_PeriodEditorController.cpp"
