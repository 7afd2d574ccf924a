/*
 * Texts come from a package held by value and the current language: setPackage and setLanguage
 * store their input, rebuild the highlight rows and signal changed, and each getter resolves its
 * text when QML reads it. All properties but highlights share that one notification, so a change
 * of either input re-reads them all.
 */
#pragma once

// What the package detail overlay shows of the open package, resolved in the interface
// language: artwork, badges, category, title, summary, duration, price, audience and the
// highlights. Empty while no package is open.

#include "clinic/ServicePackage.h"
#include "core/AppLanguage.h"
#include "packages/TextRowModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::packages {

class ServicePackageDetail : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the package screen")
    Q_PROPERTY(QString packageId READ packageId NOTIFY changed)
    Q_PROPERTY(QString artwork READ artwork NOTIFY changed)
    Q_PROPERTY(bool showsPopularBadge READ showsPopularBadge NOTIFY changed)
    Q_PROPERTY(bool showsExampleBadge READ showsExampleBadge NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString duration READ duration NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString audience READ audience NOTIFY changed)
    Q_PROPERTY(vessora::packages::TextRowModel *highlights READ highlights CONSTANT)
public:
    explicit ServicePackageDetail(QObject *parent = nullptr);

    // Passing the package already held does nothing; passing nullopt empties every text and the
    // highlights.
    void setPackage(const std::optional<clinic::ServicePackage> &package);
    void setLanguage(core::AppLanguage language);

    QString packageId() const { return m_package ? m_package->id : QString(); }
    QString artwork() const;
    bool showsPopularBadge() const { return m_package && m_package->isPopular; }
    bool showsExampleBadge() const { return m_package && m_package->isExample; }
    QString category() const;
    QString title() const { return text(&clinic::ServicePackage::titleKey); }
    QString summary() const { return text(&clinic::ServicePackage::summaryKey); }
    QString duration() const { return text(&clinic::ServicePackage::durationKey); }
    QString price() const { return text(&clinic::ServicePackage::priceKey); }
    QString audience() const { return text(&clinic::ServicePackage::audienceKey); }
    TextRowModel *highlights() const { return m_highlights; }

signals:
    void changed();

private:
    // Reads the key stored in the member the pointer names, so one helper serves title, summary,
    // duration, price and audience.
    QString text(QString clinic::ServicePackage::*key) const;
    void rebuild();

    std::optional<clinic::ServicePackage> m_package;
    core::AppLanguage m_language = core::kDefaultLanguage;
    // Owned through Qt parenting and never replaced, which is why highlights is CONSTANT and QML
    // keeps one model across packages.
    TextRowModel *m_highlights;
};

} // namespace vessora::packages
