/*
 * Derives the lock screen's unlock rule and the update banner's texts from their inputs through
 * stateless static functions. updateBanner reuses displayVersion so that the offered release is
 * written in the same "version (build)" form as the running version it is compared with.
 */
#include "app/AppShell.h"

#include "core/TextPreview.h"

#include "core/Characters.h"

namespace vessora::app {

using core::AppLanguage;
using core::OTAReleaseInfo;

bool AppShell::canUnlock(const QString &pin)
{
    return core::characterCount(pin) == kPinLength;
}

QString AppShell::displayVersion(const QString &version, const QString &build)
{
    return version + QStringLiteral(" (") + build + QLatin1Char(')');
}

UpdateBannerTexts AppShell::updateBanner(const OTAReleaseInfo &release, const QString &currentDisplayVersion,
                                         AppLanguage language)
{
    UpdateBannerTexts texts;
    texts.title = core::localized(QString::fromLatin1(QT_TRID_NOOP("update.banner.title")), language);
    texts.versionLine = core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("update.banner.version_arrow")),
                                              language, currentDisplayVersion,
                                              displayVersion(release.version, release.build));
    // The whole notes are on the release page the button opens.
    texts.notes = core::previewText(release.notes.value_or(QString()), core::kCardTextLimits);
    // Absent notes are previewed as an empty string, so this flag alone tells the banner whether
    // to show them; notes that are present but empty are hidden too.
    texts.showsNotes = release.notes.has_value() && !release.notes->isEmpty();
    texts.button = core::localized(QString::fromLatin1(QT_TRID_NOOP("update.banner.button")), language);
    texts.dismissLabel = core::localized(QString::fromLatin1(QT_TRID_NOOP("update.a11y.dismiss")), language);
    return texts;
}

} // namespace vessora::app

#include "moc_AppShell.cpp"
