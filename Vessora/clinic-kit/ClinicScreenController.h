#pragma once

// What every clinic screen object shares, over the screen base: the clinic facade it works on
// and whether the viewer is staff; its language comes from the run's context. The view sets
// both from its required properties:
//
//     ClinicBookingController { clinic: view.clinic; context: view.store.context }
//
// A subclass hears about the facade and the language through attach() and refresh(): attach()
// once per facade to connect the facade's signals it follows, refresh() whenever the language
// or the facade changes, to recompute what it shows.

#include "clinic/ClinicRecords.h"
#include "clinic/ClinicServices.h"
#include "core/ScreenController.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_customer {

class ClinicScreenController : public vessora::core::ScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(vessora::clinic::ClinicServices *clinic READ clinic WRITE setClinic NOTIFY clinicChanged)
    // A session exists and its role is one of the three staff roles.
    Q_PROPERTY(bool staffViewer READ staffViewer NOTIFY staffViewerChanged)

public:
    explicit ClinicScreenController(QObject *parent = nullptr);

    clinic::ClinicServices *clinic() const { return m_clinic.data(); }
    void setClinic(clinic::ClinicServices *clinic);

    bool staffViewer() const;
    // The session's role, guest without a session.
    clinic::ClinicRole viewerRole() const;

signals:
    void clinicChanged();
    void staffViewerChanged();

protected:
    // Connect the signals of `clinic` the screen follows (they are cut when the facade changes).
    virtual void attach(clinic::ClinicServices *clinic) { Q_UNUSED(clinic); }

private:
    QPointer<clinic::ClinicServices> m_clinic;
    bool m_staffViewer = false;
    void updateStaffViewer();
};

} // namespace vessora::clinic_customer
