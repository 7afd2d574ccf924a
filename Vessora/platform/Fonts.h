#pragma once

#include <QString>

namespace vessora::platform {

// Registers the bundled serif and sans families and makes the sans the application font.
// Returns false when a bundled font could not be registered.
bool installBundledFonts();

// The two halves of installBundledFonts, for a start-up that registers the files later: the
// application font is a name until text is laid out, so it can be set first (before the Qt
// Quick controls take their default font from it) and the files registered before any text.
void useBundledSansAsApplicationFont();
bool registerBundledFonts();

inline const QString kSansFamily = QStringLiteral("Noto Sans");
inline const QString kSerifFamily = QStringLiteral("Noto Serif");

} // namespace vessora::platform
