#include "app/AppShell.h"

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

QVariantMap AppShell::updateBanner(const QVariant &release, const QString &currentDisplayVersion,
                                   AppLanguage language)
{
    if (!release.canConvert<OTAReleaseInfo>() || release.metaType() != QMetaType::fromType<OTAReleaseInfo>())
        return {};
    return updateBanner(release.value<OTAReleaseInfo>(), currentDisplayVersion, language);
}

QVariantMap AppShell::updateBanner(const OTAReleaseInfo &release, const QString &currentDisplayVersion,
                                   AppLanguage language)
{
    const QString offered = displayVersion(release.version, release.build);
    const bool showsNotes = release.notes.has_value() && !release.notes->isEmpty();
    return {
        {QStringLiteral("title"), core::localized(QString::fromLatin1(QT_TRID_NOOP("update.banner.title")), language)},
        {QStringLiteral("versionLine"),
         core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("update.banner.version_arrow")), language,
                         currentDisplayVersion, offered)},
        {QStringLiteral("notes"), release.notes.value_or(QString())},
        {QStringLiteral("showsNotes"), showsNotes},
        {QStringLiteral("button"), core::localized(QString::fromLatin1(QT_TRID_NOOP("update.banner.button")), language)},
        {QStringLiteral("dismissLabel"),
         core::localized(QString::fromLatin1(QT_TRID_NOOP("update.a11y.dismiss")), language)},
    };
}

} // namespace vessora::app

#include "moc_AppShell.cpp"
