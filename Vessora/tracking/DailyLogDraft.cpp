/*
 * Holds one day's sheet edits. setFlow and setPeriod call each other to keep spotting off a period
 * day; load builds a draft through them, applyTo writes it into a journal and changes compares it
 * with one.
 */
#include "tracking/DailyLogDraft.h"

#include "tracking/LogVocabulary.h"

namespace vessora::tracking {

DailyLogDraft DailyLogDraft::load(const core::Journal &journal, const QString &dayKey)
{
    DailyLogDraft draft;
    const auto found = journal.observations.find(dayKey);
    if (found != journal.observations.end()) {
        draft.m_entry.tags = found->second.tags;
        draft.m_entry.note = found->second.note;
        // Going through setFlow and setPeriod applies the coupling rules: a stored spotting flow
        // on a period day loads as no flow, with the period on.
        draft.setFlow(found->second.flow);
    }
    draft.setPeriod(journal.periodDays.contains(dayKey));
    return draft;
}

void DailyLogDraft::chooseFlow(const QString &flow)
{
    // Tapping the flow that is already chosen clears it to no flow.
    setFlow(flow == m_entry.flow ? QString::fromLatin1(vocabulary::kNoFlow) : flow);
}

void DailyLogDraft::setFlow(const QString &flow)
{
    // This early return, together with the one in setPeriod, stops the mutual calls. Spotting
    // turns the period off, which leaves the flow alone, and turning the period on sets no flow,
    // which is not spotting.
    if (flow == m_entry.flow)
        return;
    m_entry.flow = flow;
    if (flow == QLatin1String(vocabulary::kSpotting))
        setPeriod(false);
}

void DailyLogDraft::setPeriod(bool period)
{
    if (period == m_period)
        return;
    m_period = period;
    if (period && m_entry.flow == QLatin1String(vocabulary::kSpotting))
        setFlow(QString::fromLatin1(vocabulary::kNoFlow));
}

void DailyLogDraft::toggleTag(const QString &tag)
{
    // erase returns how many were removed, so a selected tag is simply taken out.
    if (m_entry.tags.erase(tag))
        return;
    if (vocabulary::isPillTag(tag))
        std::erase_if(m_entry.tags, [](const QString &t) { return vocabulary::isPillTag(t); });
    m_entry.tags.insert(tag);
}

void DailyLogDraft::setNote(const QString &note)
{
    m_entry.note = note;
}

void DailyLogDraft::applyTo(core::Journal &journal, const QString &dayKey) const
{
    if (m_entry.isEmpty())
        journal.observations.erase(dayKey);
    else
        journal.observations[dayKey] = m_entry;
    if (m_period)
        journal.periodDays.insert(dayKey);
    else
        journal.periodDays.erase(dayKey);
}

bool DailyLogDraft::changes(const core::Journal &journal, const QString &dayKey) const
{
    if (m_period != journal.periodDays.contains(dayKey))
        return true;
    const auto stored = journal.observations.find(dayKey);
    if (stored == journal.observations.end())
        return !m_entry.isEmpty();
    // A stored entry counts as changed when the draft is empty, since saving would erase it, or
    // when the two differ.
    return m_entry.isEmpty() || !(stored->second == m_entry);
}

} // namespace vessora::tracking
