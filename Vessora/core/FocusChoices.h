#pragma once

// The focus a journal's profile may hold, as stored (raw values), in the order the onboarding
// and the settings offer them.

#include <QStringList>

namespace vessora::core {

// "Track cycles", "Monitor irregular cycles", "Just exploring".
const QStringList &focusChoices();

} // namespace vessora::core
