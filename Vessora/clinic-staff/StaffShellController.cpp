/*
 * Builds the staff tab bar's four items as maps of id, localized title, and unselected and
 * selected symbols. retranslate() emits tabItemsChanged, so QML reads the items again in the new
 * language.
 */
#include "clinic-staff/StaffShellController.h"

#include <QVariantMap>

namespace vessora::clinic_staff {

QVariantList StaffShellController::tabItems() const
{
    struct Tab {
        const char *titleKey;
        const char *unselected;
        const char *selected;
    };
    static const Tab tabs[] = {
        {QT_TRID_NOOP("staff.tab.queue"), "calendar.badge.clock", "calendar.badge.clock"},
        {QT_TRID_NOOP("staff.tab.customers"), "person.2", "person.2.fill"},
        {QT_TRID_NOOP("staff.tab.ops"), "checklist", "checklist"},
        {QT_TRID_NOOP("staff.tab.support"), "bubble.left.and.bubble.right", "bubble.left.and.bubble.right.fill"},
    };
    QVariantList items;
    // id is the index 0 to 3 into `tabs`, in the order queue, customers, ops, support.
    for (int id = 0; id < 4; ++id)
        items.append(QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("title"), core::localized(QLatin1String(tabs[id].titleKey), language())},
                                 {QStringLiteral("unselectedSymbol"), QLatin1String(tabs[id].unselected)},
                                 {QStringLiteral("selectedSymbol"), QLatin1String(tabs[id].selected)}});
    return items;
}

} // namespace vessora::clinic_staff

#include "moc_StaffShellController.cpp"
