#pragma once

// The staff chat inbox: one row per loaded chat thread, in the facade's order (newest activity
// first), with the customer, the last message's preview, the phone and time, and the urgent mark.

#include "clinic-kit/ClinicScreenController.h"
#include "core/ListModel.h"

namespace vessora::clinic_customer {

// One thread of the inbox.
struct ChatThreadRow {
    QString key;        // the thread's id
    QString identifier; // "chatThread-" + id
    QString customerName;
    QString preview;
    QString phoneTime;
    bool isUrgent = false;
    friend bool operator==(const ChatThreadRow &, const ChatThreadRow &) = default;
    static const core::ListRoles<ChatThreadRow> &roles();
};

class ClinicChatInboxController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::core::ListModelBase *threads READ threads CONSTANT)

public:
    explicit ClinicChatInboxController(QObject *parent = nullptr);
    core::ListModel<ChatThreadRow> *threads() { return &m_rows; }

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    core::ListModel<ChatThreadRow> m_rows;
};

} // namespace vessora::clinic_customer
