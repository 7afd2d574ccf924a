#pragma once

// The PIN set-up sheet's state: the two entries, whether the sheet shows, and the save rule
// (exactly six characters, six bytes, all numeric, and the confirmation equal). The entries are
// emptied whenever the sheet goes away, by save, cancel or a swipe, so a typed PIN never waits
// in a closed sheet. A save closes the sheet only once the keychain has stored the PIN; while it
// is under way (saving) the sheet cannot save again. Main thread only.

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
    // True from a save until the store has answered it.
    bool saving() const { return m_saving; }

    Q_INVOKABLE void open();
    // Starts storing the PIN through the store: once it is stored the sheet closes (unless it was
    // closed and opened again meanwhile). On refusal it stays with both entries (the store's
    // alert tells why). False when nothing was started.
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
    void setSaving(bool saving);

    QString m_pin;
    QString m_confirmation;
    bool m_shown = false;
    QString m_message;
    bool m_canSave = false;
    bool m_saving = false;
    quint64 m_openings = 0; // the sheet's showings so far: a save answers the one it was made in
};

} // namespace vessora::settings
