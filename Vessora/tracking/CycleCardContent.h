#pragma once

// Everything the Today cycle card, the quick-log pill and the privacy line show for the focused
// day, computed once per change from the journal (its cycles and its forecast as seen from the
// focused day) and handed to QML as one typed value.

#include "core/AppLanguage.h"
#include "core/Journal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::tracking {

// One line about the predicted period under the cycle-day texts.
struct CycleCardLine {
    Q_GADGET
    QML_VALUE_TYPE(cycleCardLine)
    Q_PROPERTY(QString text MEMBER text)
    // "emphasis", "plain", "small" or "smallFaded".
    Q_PROPERTY(QString style MEMBER style)
public:
    QString text;
    QString style;
    friend bool operator==(const CycleCardLine &, const CycleCardLine &) = default;
};

struct CycleCardContent {
    Q_GADGET
    QML_VALUE_TYPE(cycleCardContent)
    Q_PROPERTY(bool hasCycle MEMBER hasCycle)
    Q_PROPERTY(int cycleDay MEMBER cycleDay)
    Q_PROPERTY(int ringLength MEMBER ringLength)
    // The ring's fill, 0…1; undefined without a cycle.
    Q_PROPERTY(QVariant progress READ progressValue)
    Q_PROPERTY(QList<double> fertileFractions MEMBER fertileFractions)
    Q_PROPERTY(QString dayNumberText MEMBER dayNumberText)
    Q_PROPERTY(QString ofYourCycleText MEMBER ofYourCycleText)
    Q_PROPERTY(QString helloText MEMBER helloText)
    Q_PROPERTY(QString emptyHintText MEMBER emptyHintText)
    // cycleCardLine values, in reading order.
    Q_PROPERTY(QVariantList windowLines READ windowLineValues)
    Q_PROPERTY(QString capsuleText MEMBER capsuleText)
    // "delayed", "uncertain" or "".
    Q_PROPERTY(QString noteKind MEMBER noteKind)
    Q_PROPERTY(QString noteText MEMBER noteText)
    Q_PROPERTY(QString ringHint MEMBER ringHint)
    // The ring as a screen reader reads it in one line: the cycle day, the predicted window (days
    // left and dates), the capsule's action and the note; the greeting without a cycle.
    Q_PROPERTY(QString ringSpoken MEMBER ringSpoken)
    Q_PROPERTY(QString quickLogTitle MEMBER quickLogTitle)
    Q_PROPERTY(QString privacyText MEMBER privacyText)
public:
    bool hasCycle = false;
    int cycleDay = 0;
    int ringLength = 0;
    std::optional<double> progress;
    QList<double> fertileFractions;
    QString dayNumberText;
    QString ofYourCycleText;
    QString helloText;
    QString emptyHintText;
    QList<CycleCardLine> windowLines;
    bool isFocusedPeriodDay = false;
    QString capsuleText;
    QString noteKind;
    QString noteText;
    QString ringHint;
    QString ringSpoken;
    QString quickLogTitle;
    QString privacyText;

    QVariant progressValue() const { return progress ? QVariant(*progress) : QVariant(); }
    QVariantList windowLineValues() const;
    friend bool operator==(const CycleCardContent &, const CycleCardContent &) = default;
};

CycleCardContent cycleCardContent(const core::Journal &journal, const QDateTime &focusedDate, bool isFocusedToday,
                                  core::AppLanguage language);

} // namespace vessora::tracking
