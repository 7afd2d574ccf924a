#pragma once

// The PIN set-up sheet's state: the two entries, whether the sheet shows, and the save rule
// (exactly six characters, six bytes, all numeric, and the confirmation equal). The entries are
// emptied whenever the sheet goes away, by save, cancel or a swipe, so a typed PIN never waits
// in a closed sheet. Main thread only.

#include "core/StoreScreenController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vessora::settings {

class PinSetupController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY pinChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY confirmationChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)

public:
    explicit PinSetupController(QObject *parent = nullptr);

    static bool saveRuleHolds(const QString &pin, const QString &confirmation);

    QString pin() const { return m_pin; }
    void setPin(const QString &pin);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &confirmation);
    bool shown() const { return m_shown; }
    QString message() const { return m_message; }
    bool canSave() const { return m_canSave; }

    Q_INVOKABLE void open();
    // Stores the PIN through the store; on success the sheet closes. On refusal it stays with
    // both entries (the store's alert tells why).
    Q_INVOKABLE bool save();
    Q_INVOKABLE void cancel();
    // The sheet was swiped away or closed by the window: the same as cancel.
    Q_INVOKABLE void dismissed();

signals:
    void pinChanged();
    void confirmationChanged();
    void shownChanged();
    void messageChanged();
    void canSaveChanged();

private:
    // Nothing here is in the interface language's words.
    void retranslate() override {}
    void close();
    void updateCanSave();

    QString m_pin;
    QString m_confirmation;
    bool m_shown = false;
    QString m_message;
    bool m_canSave = false;
};

} // namespace vessora::settings
