#pragma once

// The daily log sheet of one day: loads the day's entry and period mark from the journal,
// keeps the edits (flow, tags, note, period) until the user saves, pins and unpins favourites
// at once, and saves the day through the store, then reschedules the reminders and asks to be
// closed. A failed save keeps every edit and schedules nothing; the
// store tells the user why, in the root alert. Whether the edits would change the stored day is `hasChanges`: closing the sheet
// asks first while it is true.

#include "core/StoreScreenController.h"
#include "tracking/DailyLogDraft.h"
#include "tracking/TagCategoryModel.h"
#include "tracking/TagChipModel.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

class DailyLogController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The day the sheet edits; setting it (with a store) loads the day.
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateTextChanged)
    // The sheet's name as a screen reader says it: its title with the day it edits.
    Q_PROPERTY(QString sheetName READ sheetName NOTIFY dateTextChanged)
    Q_PROPERTY(bool period READ period WRITE setPeriod NOTIFY draftChanged)
    Q_PROPERTY(QString flow READ flow NOTIFY draftChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY draftChanged)
    Q_PROPERTY(vessora::tracking::TagChipModel *flows READ flows CONSTANT)
    Q_PROPERTY(vessora::tracking::TagChipModel *feelTags READ feelTags CONSTANT)
    Q_PROPERTY(vessora::tracking::TagChipModel *bodyTags READ bodyTags CONSTANT)
    Q_PROPERTY(vessora::tracking::TagCategoryModel *categories READ categories CONSTANT)
    // Whether the user has edited the day and saving would change what the journal holds for
    // it; false again once saved, or when the edits are undone.
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged)

public:
    explicit DailyLogController(QObject *parent = nullptr);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    QString dateText() const { return m_dateText; }
    QString sheetName() const { return m_sheetName; }
    QString dayKey() const;

    const DailyLogDraft &draft() const { return m_draft; }
    bool period() const { return m_draft.period(); }
    void setPeriod(bool period);
    QString flow() const { return m_draft.entry().flow; }
    QString note() const { return m_draft.entry().note; }
    void setNote(const QString &note);
    TagChipModel *flows() { return &m_flows; }
    TagChipModel *feelTags() { return &m_feel; }
    TagChipModel *bodyTags() { return &m_body; }
    TagCategoryModel *categories() { return &m_categories; }
    bool hasChanges() const { return m_hasChanges; }

    // Reads the day from the journal again, dropping the edits.
    Q_INVOKABLE void load();
    Q_INVOKABLE void chooseFlow(const QString &flow);
    // The keyboard's choice of a flow, as in a group of radio buttons: the flow is chosen, and a
    // chosen flow stays chosen (a tap on it clears it, through chooseFlow).
    Q_INVOKABLE void pickFlow(const QString &flow);
    // Picks the flow `step` places from the one at `row` in `flows`, round the ends (the arrow
    // keys on a flow); answers its row.
    Q_INVOKABLE int pickFlowBeside(int row, int step);
    Q_INVOKABLE void toggleTag(const QString &tag);
    // Pins or unpins a tag at once (saved on its own); a ninth favourite is refused.
    Q_INVOKABLE void toggleFavorite(const QString &tag);
    // Saves the day. When the save answers: on success starts a reminder reschedule (without
    // asking for permission) and emits closeRequested; on failure keeps the edits and emits
    // saveRefused. False, with nothing started, when there is no store or no day.
    Q_INVOKABLE bool save();

signals:
    void dateChanged();
    void dateTextChanged();
    void draftChanged();
    void hasChangesChanged();
    void closeRequested();
    void saveRefused();

private:
    void attach(core::AppStore *store) override;
    void refresh() override { load(); }
    void retranslate() override;
    void setDraft(const DailyLogDraft &draft);
    void refreshChanges();
    void refreshTexts();
    void refreshChips();

    QDateTime m_date;
    QString m_dateText;
    QString m_sheetName;
    DailyLogDraft m_draft;
    DailyLogDraft m_loaded; // the draft as the day was loaded
    bool m_hasChanges = false;
    TagChipModel m_flows;
    TagChipModel m_feel;
    TagChipModel m_body;
    TagCategoryModel m_categories;
};

} // namespace vessora::tracking
