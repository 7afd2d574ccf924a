#pragma once

// The service packages screen: the category filter, the featured (popular) package and the
// others of the chosen category, the carousel's position among the others, the open package
// of the detail overlay, and the screen name for the report coordinator ("ServicePackages").
// Every text is resolved here in the interface language of the journal store it is given.

#include "clinic/ServicePackage.h"
#include "packages/PackageCardModel.h"
#include "packages/ServicePackageDetail.h"
#include "packages/TextRowModel.h"

#include "core/StoreScreenController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::packages {

class ServicePackagesController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The category's raw value; empty for all packages.
    Q_PROPERTY(QString selectedCategory READ selectedCategory NOTIFY selectedCategoryChanged)
    Q_PROPERTY(vessora::packages::TextRowModel *chips READ chips CONSTANT)
    Q_PROPERTY(vessora::packages::PackageCardModel *featured READ featured CONSTANT)
    Q_PROPERTY(vessora::packages::PackageCardModel *others READ others CONSTANT)
    Q_PROPERTY(bool showsCarousel READ showsCarousel NOTIFY packagesChanged)
    Q_PROPERTY(bool showsSingleOther READ showsSingleOther NOTIFY packagesChanged)
    Q_PROPERTY(QString activeCarouselPackageID READ activeCarouselPackageID WRITE setActiveCarouselPackageID NOTIFY carouselChanged)
    Q_PROPERTY(int carouselIndex READ carouselIndex NOTIFY carouselChanged)
    Q_PROPERTY(QString carouselCounter READ carouselCounter NOTIFY carouselChanged)
    Q_PROPERTY(bool carouselMoreToRight READ carouselMoreToRight NOTIFY carouselChanged)
    Q_PROPERTY(bool overlayOpen READ overlayOpen NOTIFY activePackageChanged)
    Q_PROPERTY(QString activePackageID READ activePackageID NOTIFY activePackageChanged)
    Q_PROPERTY(vessora::packages::ServicePackageDetail *detail READ detail CONSTANT)
    Q_PROPERTY(QString screenName READ screenName NOTIFY screenNameChanged)
public:
    explicit ServicePackagesController(QObject *parent = nullptr);

    QString selectedCategory() const;
    TextRowModel *chips() const { return m_chips; }
    PackageCardModel *featured() const { return m_featured; }
    PackageCardModel *others() const { return m_others; }
    bool showsCarousel() const { return m_others->rowCount() >= 2; }
    bool showsSingleOther() const { return m_others->rowCount() == 1; }
    QString activeCarouselPackageID() const { return m_activeCarouselID.value_or(QString()); }
    void setActiveCarouselPackageID(const QString &id);
    int carouselIndex() const;
    QString carouselCounter() const;
    bool carouselMoreToRight() const;
    bool overlayOpen() const { return m_activePackage.has_value(); }
    QString activePackageID() const { return m_activePackage ? m_activePackage->id : QString(); }
    ServicePackageDetail *detail() const { return m_detail; }
    QString screenName() const { return m_screenName; }

    // The carousel card width for a measured screen width.
    Q_INVOKABLE double cardWidth(double windowWidth) const;
    // The accessibility label of carousel dot `index`.
    Q_INVOKABLE QString dotLabel(int index) const;
    // The scroll offset that brings the active card to the row's leading edge.
    Q_INVOKABLE double carouselOffset(double cardWidth) const;
    // The row was scrolled: the card at the leading edge becomes the active one.
    Q_INVOKABLE void carouselScrolled(double offset, double cardWidth, double maxOffset);
    // Moves the carousel `steps` cards on (negative: back), stopping at its first and last card.
    Q_INVOKABLE void stepCarousel(int steps);

    // Names the screen, and puts an unset carousel on its first card.
    Q_INVOKABLE void appear();
    // "" for all, or a category's raw value; the carousel starts again at its first card.
    Q_INVOKABLE void selectCategory(const QString &raw);
    Q_INVOKABLE void openPackage(const QString &id);
    Q_INVOKABLE void closePackage();

signals:
    void selectedCategoryChanged();
    void packagesChanged();
    void carouselChanged();
    void activePackageChanged();
    void screenNameChanged();

private:
    void refresh() override;

    std::optional<clinic::ServicePackageCategory> m_category;
    std::optional<QString> m_activeCarouselID;
    std::optional<clinic::ServicePackage> m_activePackage;
    QString m_screenName;
    TextRowModel *m_chips;
    PackageCardModel *m_featured;
    PackageCardModel *m_others;
    ServicePackageDetail *m_detail;
};

} // namespace vessora::packages
