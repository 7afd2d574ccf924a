#pragma once

#include <QString>

namespace vessora::platform {

// Registers the bundled serif and sans families and makes the sans the application font.
// Returns false when a bundled font could not be registered.
bool installBundledFonts();

inline const QString kSansFamily = QStringLiteral("Noto Sans");
inline const QString kSerifFamily = QStringLiteral("Noto Serif");

} // namespace vessora::platform
