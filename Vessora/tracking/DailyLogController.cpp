/*
 * Runs the daily log sheet. setDate or a store refresh calls load, which reads a DailyLogDraft
 * from the journal into both m_loaded and m_draft. Each edit copies the draft, changes the copy
 * and hands it to setDraft, which refreshes the chip models, emits draftChanged and recomputes
 * hasChanges. Favourites are saved to the store at once, while the day itself is written only by
 * save. Journal changes refresh the chips and hasChanges, but never replace the draft.
 */
#include "tracking/DailyLogController.h"

#include "tracking/TrackingDates.h"

namespace vessora::tracking {

// The chip models are filled straight away; with no store yet, no tag is shown as a favourite.
DailyLogController::DailyLogController(QObject *parent)
    : StoreScreenController(parent)
    , m_flows(TagChipModel::Kind::flow, vocabulary::flows())
    , m_feel(TagChipModel::Kind::tag, vocabulary::feelTags())
    , m_body(TagChipModel::Kind::tag, vocabulary::bodyTags())
{
    refreshChips();
}

void DailyLogController::attach(core::AppStore *store)
{
    // Favourites change while the sheet is open; the other edits stay the sheet's own. A save
    // makes the stored day catch up with the edits.
    connect(store, &core::AppStore::journalChanged, this, &DailyLogController::refreshChips);
    connect(store, &core::AppStore::journalChanged, this, &DailyLogController::refreshChanges);
}

void DailyLogController::retranslate()
{
    refreshTexts();
    refreshChips();
}

void DailyLogController::setDate(const QDateTime &date)
{
    // Setting the same day again does not reload it, so the edits survive.
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged();
    load();
}

QString DailyLogController::dayKey() const
{
    return core::dayKey(m_date);
}

void DailyLogController::load()
{
    refreshTexts();
    // Without a store or a valid day, the draft is left as it was.
    if (store() && m_date.isValid()) {
        m_loaded = DailyLogDraft::load(store()->journal(), dayKey());
        setDraft(m_loaded);
    }
    refreshChips(); // the favourites come with the store
    refreshChanges();
}

void DailyLogController::refreshChanges()
{
    // Only the user's edits count: a stored day that the loading rules would write differently
    // (an empty entry, spotting on a period day) is not a change of the user's.
    const bool changes = store() && m_date.isValid() && m_draft != m_loaded
                         && m_draft.changes(store()->journal(), dayKey());
    assign(m_hasChanges, changes, &DailyLogController::hasChangesChanged);
}

void DailyLogController::refreshTexts()
{
    const core::AppLanguage language = this->language();
    const QString text = m_date.isValid() ? weekdayMonthDayText(core::Calendar().dayOf(m_date), language) : QString();
    const QString title = core::localized(QString::fromLatin1(QT_TRID_NOOP("log.sheet_title")), language);
    const QString name =
        text.isEmpty() ? title
                       : core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("a11y.value_pair")), language, title, text);
    // Both texts share one signal, which is emitted only when either of them changes.
    if (text == m_dateText && name == m_sheetName)
        return;
    m_dateText = text;
    m_sheetName = name;
    emit dateTextChanged();
}

void DailyLogController::refreshChips()
{
    const core::AppLanguage language = this->language();
    // Stands in for the favourites while there is no store.
    static const core::TagSet none;
    const core::TagSet &favorites = store() ? store()->journal().favorites : none;
    const core::DailyEntry &entry = m_draft.entry();
    const auto tagState = [&](const QString &raw) {
        TagChipState state;
        state.selected = entry.tags.contains(raw);
        state.favorite = favorites.contains(raw);
        // An existing favourite can always be unpinned; a new one can be pinned only while fewer
        // than kMaxFavorites are pinned.
        state.pinEnabled = state.favorite || favorites.size() < std::size_t(core::AppStore::kMaxFavorites);
        return state;
    };
    m_feel.update(language, tagState);
    m_body.update(language, tagState);
    m_categories.update(language, tagState);
    // Flow chips only show which flow is selected; they have no favourites.
    m_flows.update(language, [&](const QString &raw) {
        TagChipState state;
        state.selected = entry.flow == raw;
        return state;
    });
}

void DailyLogController::setDraft(const DailyLogDraft &draft)
{
    // An unchanged draft emits nothing and leaves hasChanges as it is.
    if (draft == m_draft)
        return;
    m_draft = draft;
    refreshChips();
    emit draftChanged();
    refreshChanges();
}

void DailyLogController::setPeriod(bool period)
{
    DailyLogDraft next = m_draft;
    next.setPeriod(period);
    setDraft(next);
}

void DailyLogController::setNote(const QString &note)
{
    DailyLogDraft next = m_draft;
    next.setNote(note);
    setDraft(next);
}

void DailyLogController::chooseFlow(const QString &flow)
{
    DailyLogDraft next = m_draft;
    next.chooseFlow(flow);
    setDraft(next);
}

void DailyLogController::pickFlow(const QString &flow)
{
    DailyLogDraft next = m_draft;
    next.setFlow(flow);
    setDraft(next);
}

int DailyLogController::pickFlowBeside(int row, int step)
{
    const auto &flows = vocabulary::flows();
    const int count = int(flows.size());
    if (count == 0)
        return -1;
    // The remainder in C++ can be negative, so count is added before a second modulo. For example,
    // with 5 flows, row 0 and step −1 give (−1 + 5) % 5 = 4, the last flow.
    const int picked = ((row + step) % count + count) % count;
    pickFlow(flows[std::size_t(picked)].raw);
    return picked;
}

void DailyLogController::toggleTag(const QString &tag)
{
    DailyLogDraft next = m_draft;
    next.toggleTag(tag);
    setDraft(next);
}

void DailyLogController::toggleFavorite(const QString &tag)
{
    if (!store())
        return;
    const bool isFavorite = store()->journal().favorites.contains(tag);
    // Pinning another tag while the favourites are full is refused silently.
    if (!isFavorite && store()->journal().favorites.size() >= std::size_t(core::AppStore::kMaxFavorites))
        return;
    // The result is ignored; a successful save changes the journal, and journalChanged then
    // refreshes the chips.
    follow(store()->saveToggledFavorite(isFavorite, tag), [](bool) {});
}

bool DailyLogController::save()
{
    if (!store() || !m_date.isValid())
        return false;
    const QString key = dayKey();
    // The key and the draft are taken at the call, so later edits do not reach this save.
    const DailyLogDraft draft = m_draft;
    // A guarded pointer, so the answer can tell whether the store still exists before rescheduling
    // through it.
    QPointer<core::AppStore> saving = store();
    follow(saving->save([&](core::Journal &journal) { draft.applyTo(journal, key); }), [this, saving](bool saved) {
        // A refused save keeps the sheet open with every edit; the store tells why in its alert.
        if (!saved) {
            emit saveRefused();
            return;
        }
        if (saving)
            saving->startScheduleReminders(false);
        emit closeRequested();
    });
    // True means a save was started, not that it succeeded; the outcome arrives later as
    // closeRequested or saveRefused.
    return true;
}

} // namespace vessora::tracking

#include "moc_DailyLogController.cpp"
