#pragma once

// The contents of the Today screen's check-in card and clinic section, built from the journal,
// the clinic session and the interface language, for QML as typed values and rows:
//
// check-in card: CheckInCardContent; chip rows (QuickChipRow).
// clinic section: ClinicSectionContent; tile rows (ClinicTileRow).

#include "clinic/ClinicRecords.h"
#include "core/AppLanguage.h"
#include "core/Journal.h"
#include "core/ListModel.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::tracking {

// The check-in card: its titles and the focused day's summary.
struct CheckInCardContent {
    Q_GADGET
    QML_VALUE_TYPE(checkInCardContent)
    Q_PROPERTY(QString titleText MEMBER titleText)
    Q_PROPERTY(QString subtitleText MEMBER subtitleText)
    Q_PROPERTY(QString editText MEMBER editText)
    // The day has an entry with something in it.
    Q_PROPERTY(bool hasSummary MEMBER hasSummary)
    Q_PROPERTY(QString summaryLine MEMBER summaryLine)
    // The note as far as the card shows it (an ellipsis ends a note cut short), whether it was
    // cut, and the link to the whole note in the daily log.
    Q_PROPERTY(QString noteText MEMBER noteText)
    Q_PROPERTY(bool noteCut MEMBER noteCut)
    Q_PROPERTY(QString wholeNoteText MEMBER wholeNoteText)
public:
    QString titleText;
    QString subtitleText;
    QString editText;
    bool hasSummary = false;
    QString summaryLine;
    QString noteText;
    bool noteCut = false;
    QString wholeNoteText;
    friend bool operator==(const CheckInCardContent &, const CheckInCardContent &) = default;
};

// The clinic section: its title and buttons, the account row and the two package cards.
struct ClinicSectionContent {
    Q_GADGET
    QML_VALUE_TYPE(clinicSectionContent)
    Q_PROPERTY(QString titleText MEMBER titleText)
    Q_PROPERTY(QString roleSwitcherText MEMBER roleSwitcherText)
    // A staff user previewing the tracker: the way back to the staff workspace shows.
    Q_PROPERTY(bool showsStaffReturn MEMBER showsStaffReturn)
    Q_PROPERTY(QString staffReturnText MEMBER staffReturnText)
    Q_PROPERTY(bool signedIn MEMBER signedIn)
    Q_PROPERTY(QString accountSymbol MEMBER accountSymbol)
    Q_PROPERTY(QString accountTitle MEMBER accountTitle)
    Q_PROPERTY(QString accountSubtitle MEMBER accountSubtitle)
    Q_PROPERTY(QString pillText MEMBER pillText)
    Q_PROPERTY(bool pillHighlighted MEMBER pillHighlighted)
    Q_PROPERTY(QString packagesTitle MEMBER packagesTitle)
    Q_PROPERTY(QString packagesSubtitle MEMBER packagesSubtitle)
    Q_PROPERTY(QString quizTitle MEMBER quizTitle)
    Q_PROPERTY(QString quizSubtitle MEMBER quizSubtitle)
public:
    QString titleText;
    QString roleSwitcherText;
    bool showsStaffReturn = false;
    QString staffReturnText;
    bool signedIn = false;
    QString accountSymbol;
    QString accountTitle;
    QString accountSubtitle;
    QString pillText;
    bool pillHighlighted = false;
    QString packagesTitle;
    QString packagesSubtitle;
    QString quizTitle;
    QString quizSubtitle;
    friend bool operator==(const ClinicSectionContent &, const ClinicSectionContent &) = default;
};

// One quick check-in chip: a favourite tag, whether the focused day holds it.
struct QuickChipRow {
    QString tag;
    QString title;
    QString icon;
    bool selected = false;
    QString identifier;
    QString stateText;

    const QString &key() const { return tag; }
    friend bool operator==(const QuickChipRow &, const QuickChipRow &) = default;
    static const core::ListRoles<QuickChipRow> &roles();
};

// One clinic entry tile.
struct ClinicTileRow {
    QString raw;
    QString identifier;
    QString title;
    QString symbol;
    bool locked = false;

    const QString &key() const { return raw; }
    friend bool operator==(const ClinicTileRow &, const ClinicTileRow &) = default;
    static const core::ListRoles<ClinicTileRow> &roles();
};

} // namespace vessora::tracking

namespace vessora::tracking::today_sections {

CheckInCardContent checkInCard(const std::optional<core::DailyEntry> &entry, core::AppLanguage language);
QList<QuickChipRow> quickChips(const core::TagSet &favorites, const std::optional<core::DailyEntry> &entry,
                              core::AppLanguage language);

// `signedIn`: a session whose role is not guest; `preview`: the staff user's tracker preview.
ClinicSectionContent clinicSection(const std::optional<clinic::ClinicSession> &session, bool signedIn, bool preview,
                                   core::AppLanguage language);
QList<ClinicTileRow> clinicTiles(bool signedIn, core::AppLanguage language);

} // namespace vessora::tracking::today_sections
