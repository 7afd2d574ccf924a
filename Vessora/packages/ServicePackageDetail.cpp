/*
 * Holds an optional package and a language; the getters localise on each read, while the highlight
 * rows are rebuilt on every change of either input, so both stay in step under the single changed
 * signal.
 */
#include "packages/ServicePackageDetail.h"

#include "packages/ServicePackageQueries.h"

namespace vessora::packages {

ServicePackageDetail::ServicePackageDetail(QObject *parent)
    : QObject(parent)
    , m_highlights(new TextRowModel(this))
{
}

void ServicePackageDetail::setPackage(const std::optional<clinic::ServicePackage> &package)
{
    if (package == m_package)
        return;
    m_package = package;
    rebuild();
    emit changed();
}

void ServicePackageDetail::setLanguage(core::AppLanguage language)
{
    if (language == m_language)
        return;
    m_language = language;
    rebuild();
    // With no package every getter returns empty, so a language change alone changes nothing
    // visible and needs no signal.
    if (m_package)
        emit changed();
}

QString ServicePackageDetail::artwork() const
{
    return m_package ? packageArtwork(m_package->id) : QString();
}

QString ServicePackageDetail::category() const
{
    return m_package ? core::localized(clinic::labelKey(m_package->category), m_language) : QString();
}

QString ServicePackageDetail::text(QString clinic::ServicePackage::*key) const
{
    return m_package ? core::localized((*m_package).*key, m_language) : QString();
}

void ServicePackageDetail::rebuild()
{
    QList<TextRow> rows;
    if (m_package) {
        for (const QString &key : m_package->highlightKeys)
            rows.append(TextRow{key, QString(), core::localized(key, m_language), key, false});
    }
    m_highlights->setRows(rows);
}

} // namespace vessora::packages

#include "moc_ServicePackageDetail.cpp"
