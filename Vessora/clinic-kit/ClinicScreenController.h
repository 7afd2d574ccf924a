#pragma once

// What every clinic screen object shares: the clinic facade it works on, the interface
// language it writes its texts and dates in, and whether the viewer is staff. The view sets
// both from its required properties:
//
//     ClinicBookingController { clinic: view.clinic; language: view.store.language }
//
// A subclass hears about the facade and the language through attach() and refresh(): attach()
// once per facade to connect the facade's signals it follows, refresh() whenever the language
// or the facade changes, to recompute what it shows.

#include "clinic/ClinicRecords.h"
#include "clinic/ClinicServices.h"
#include "core/AppLanguage.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_customer {

class ClinicScreenController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(vessora::clinic::ClinicServices *clinic READ clinic WRITE setClinic NOTIFY clinicChanged)
    // "vi" or "en" (anything else reads as Vietnamese), as AppStore.language gives it.
    Q_PROPERTY(QString language READ languageRaw WRITE setLanguageRaw NOTIFY languageChanged)
    // A session exists and its role is one of the three staff roles.
    Q_PROPERTY(bool staffViewer READ staffViewer NOTIFY staffViewerChanged)

public:
    explicit ClinicScreenController(QObject *parent = nullptr);

    clinic::ClinicServices *clinic() const { return m_clinic.data(); }
    void setClinic(clinic::ClinicServices *clinic);
    core::AppLanguage language() const { return m_language; }
    void setLanguage(core::AppLanguage language);
    QString languageRaw() const { return core::rawValue(m_language); }
    void setLanguageRaw(const QString &raw);

    bool staffViewer() const;
    // The session's role, guest without a session.
    clinic::ClinicRole viewerRole() const;

signals:
    void clinicChanged();
    void languageChanged();
    void staffViewerChanged();

protected:
    // Connect the signals of `clinic` the screen follows (they are cut when the facade changes).
    virtual void attach(clinic::ClinicServices *clinic) { Q_UNUSED(clinic); }
    // Recompute the derived values; called after the facade or the language changed.
    virtual void refresh() {}
    // Lets a started task run to its end on its own.
    static void detach(QCoro::Task<> &&task) { Q_UNUSED(task); }

private:
    QPointer<clinic::ClinicServices> m_clinic;
    core::AppLanguage m_language = core::kDefaultLanguage;
    bool m_staffViewer = false;
    void updateStaffViewer();
};

} // namespace vessora::clinic_customer
