#pragma once

// Everything the Today cycle card, the quick-log pill and the privacy line show for the focused
// day, computed once per change from the journal (its cycles and its forecast as seen from the
// focused day) and handed to QML as one map:
//
//   hasCycle, cycleDay, ringLength, progress (a number, or undefined without a cycle),
//   fertileFractions, dayNumberText, ofYourCycleText, helloText, emptyHintText,
//   windowLines (list of { text, style }; style "emphasis", "plain", "small" or "smallFaded"),
//   isFocusedPeriodDay, capsuleText, noteKind ("delayed", "uncertain" or ""), noteText,
//   ringHint, quickLogTitle, privacyText.

#include "core/AppLanguage.h"
#include "core/Journal.h"

#include <QDateTime>
#include <QVariantMap>

namespace vessora::tracking {

QVariantMap cycleCardContent(const core::Journal &journal, const QDateTime &focusedDate, bool isFocusedToday,
                             core::AppLanguage language);

} // namespace vessora::tracking
