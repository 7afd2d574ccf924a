#pragma once

// The edits of the daily log sheet for one day, kept apart from the journal until saved: the
// day's entry and whether it is a period day. Choosing "Spotting" turns the period day off and
// turning the period day on clears "Spotting", so a spotting period day is never saved; pill
// tags exclude each other. Other tags (also ones the vocabulary does not know) are kept as
// they are.

#include "core/Journal.h"

#include <QString>

namespace vessora::tracking {

class DailyLogDraft {
public:
    DailyLogDraft() = default;

    // The day's stored entry and period mark, loaded as edits of an empty draft (so the
    // coupling rules apply to them too).
    static DailyLogDraft load(const core::Journal &journal, const QString &dayKey);

    const core::DailyEntry &entry() const { return m_entry; }
    bool period() const { return m_period; }

    // Tapping a flow button: the selected flow clears to "None", another one is chosen.
    void chooseFlow(const QString &flow);
    void setFlow(const QString &flow);
    void setPeriod(bool period);
    // Tapping a tag chip: a selected tag is removed; otherwise it is added, a pill tag first
    // dropping every other pill tag.
    void toggleTag(const QString &tag);
    void setNote(const QString &note);

    // Writes the edits under the day's key: an empty entry removes the day's observation,
    // another one replaces it as edited (the note untrimmed); the period mark is set or cleared.
    void applyTo(core::Journal &journal, const QString &dayKey) const;

    // Whether saving the edits would change what the journal holds for the day: its entry (an
    // empty one counting as none) or its period mark.
    bool changes(const core::Journal &journal, const QString &dayKey) const;

    friend bool operator==(const DailyLogDraft &, const DailyLogDraft &) = default;

private:
    core::DailyEntry m_entry;
    bool m_period = false;
};

} // namespace vessora::tracking
