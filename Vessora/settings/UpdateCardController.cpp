/*
 * Turns an update manager's state into the texts and flags the settings' update card binds to, and
 * passes the card's check and install actions back to that manager. setUpdates wires the manager's
 * availability and check-state signals to the single changed signal. No property is stored: each
 * is recomputed from the manager on every read. Each getter returns an empty string or false when
 * no manager is set.
 */
#include "settings/UpdateCardController.h"

#include "core/TextPreview.h"

namespace vessora::settings {

using Kind = core::UpdateCheckState::Kind;

UpdateCardController::UpdateCardController(QObject *parent)
    : StoreScreenController(parent)
{
}

void UpdateCardController::setUpdates(core::UpdateManager *updates)
{
    // Setting the same manager again returns early, so duplicate connections never pile up.
    if (m_updates == updates)
        return;
    // Drops every connection from the old manager to this object, so its signals stop refreshing
    // the card.
    if (m_updates)
        disconnect(m_updates, nullptr, this, nullptr);
    m_updates = updates;
    if (m_updates) {
        connect(m_updates, &core::UpdateManager::availableUpdateChanged, this, &UpdateCardController::changed);
        connect(m_updates, &core::UpdateManager::checkStateChanged, this, &UpdateCardController::changed);
    }
    // Emitted even when the manager becomes null, so the view clears its texts.
    emit changed();
}

QString UpdateCardController::currentVersionText() const
{
    return m_updates ? m_updates->currentVersion() + QStringLiteral(" (") + m_updates->currentBuild() + QLatin1Char(')')
                     : QString();
}

QString UpdateCardController::versionText() const
{
    return QStringLiteral("LUMÁE ") + currentVersionText();
}

QString UpdateCardController::versionArrow() const
{
    // hasUpdate checks both that a manager is set and that an update is available, which makes
    // dereferencing availableUpdate below valid.
    if (!hasUpdate())
        return {};
    const core::OTAReleaseInfo &release = *m_updates->availableUpdate();
    return core::localizedFormat(QStringLiteral("update.banner.version_arrow"), language(), currentVersionText(),
                                 release.version + QStringLiteral(" (") + release.build + QLatin1Char(')'));
}

QString UpdateCardController::notes() const
{
    // The whole notes are on the release page the card's button opens.
    return hasUpdate() ? core::previewText(m_updates->availableUpdate()->notesText(), core::kCardTextLimits) : QString();
}

bool UpdateCardController::checking() const
{
    return m_updates && m_updates->checkStateKind() == Kind::Checking;
}

QString UpdateCardController::checkTitle() const
{
    return core::localized(checking() ? QStringLiteral("settings.checking_updates") : QStringLiteral("settings.check_updates"),
                           language());
}

QString UpdateCardController::statusKind() const
{
    if (!m_updates)
        return {};
    // Only UpToDate and Offline produce a status line; Checking and every other kind give an empty
    // kind.
    switch (m_updates->checkStateKind()) {
    case Kind::UpToDate:
        return QStringLiteral("upToDate");
    case Kind::Offline:
        return QStringLiteral("offline");
    default:
        return {};
    }
}

QString UpdateCardController::statusText() const
{
    const QString kind = statusKind();
    if (kind.isEmpty())
        return {};
    return core::localized(kind == QLatin1String("upToDate") ? QStringLiteral("update.status.up_to_date")
                                                             : QStringLiteral("update.status.offline"),
                           language());
}

void UpdateCardController::check()
{
    // A press while a check is running is ignored rather than starting a second check.
    if (m_updates && !checking())
        m_updates->startCheck(true);
}

void UpdateCardController::install()
{
    if (hasUpdate())
        m_updates->install(*m_updates->availableUpdate());
}

} // namespace vessora::settings

#include "moc_UpdateCardController.cpp"
