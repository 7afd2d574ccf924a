#pragma once

// What a journal's profile may hold, as the onboarding and the settings offer it: the focus
// (raw values, in the order offered) and the bounds of the cycle and period lengths.

#include <QStringList>

namespace vessora::core {

// "Track cycles", "Monitor irregular cycles", "Just exploring".
const QStringList &focusChoices();

// Cycle length in days, 18 to 60; period length in days, 1 to 14.
inline constexpr int kMinCycleLength = 18, kMaxCycleLength = 60;
inline constexpr int kMinPeriodLength = 1, kMaxPeriodLength = 14;

} // namespace vessora::core
