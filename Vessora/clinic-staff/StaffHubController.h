#pragma once

// A staff hub (customers or operations): its title, the current role, and one row per staff
// screen saying how many records it holds. Rows carry the screen as a StaffScreen value; the
// staff shell builds the screen and the page pushes it.

#include "clinic-kit/ClinicScreenController.h"
#include "core/ListModel.h"

#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_staff {

// The screens the staff pages push on their tab's stack (the queue's two entries, the hubs'
// rows). A page asks the staff shell for one of these by its `screenRequested` signal.
namespace StaffScreen {
Q_NAMESPACE
QML_ELEMENT
enum Screen {
    Appointments,
    ExamCalendar,
    CustomerStatus,
    PreRegistration,
    VisitHistory,
    DailyStatus,
    Orders,
    Care,
    Reminders,
};
Q_ENUM_NS(Screen)
} // namespace StaffScreen

// One entry of the hub.
struct HubEntryRow {
    QString key;
    QString identifier;
    QString symbol;
    QString title;
    QString subtitle;
    int screen = 0; // a StaffScreen
    friend bool operator==(const HubEntryRow &, const HubEntryRow &) = default;
    static const core::ListRoles<HubEntryRow> &roles();
};

class StaffHubController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // "customers" or "ops".
    Q_PROPERTY(QString hub READ hub WRITE setHub NOTIFY hubChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY hubChanged)
    Q_PROPERTY(QString identifier READ identifier NOTIFY hubChanged)
    Q_PROPERTY(QString roleTitleKey READ roleTitleKey NOTIFY roleChanged)
    Q_PROPERTY(vessora::core::ListModelBase *rows READ rows CONSTANT)
public:
    explicit StaffHubController(QObject *parent = nullptr);

    QString hub() const { return m_hub; }
    void setHub(const QString &hub);
    QString titleKey() const;
    QString identifier() const;
    QString roleTitleKey() const;
    core::ListModel<HubEntryRow> *rows() { return &m_rows; }

signals:
    void hubChanged();
    void roleChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    QString m_hub = QStringLiteral("customers");
    core::ListModel<HubEntryRow> m_rows;
};

} // namespace vessora::clinic_staff
