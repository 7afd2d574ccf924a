#pragma once

// The daily status screen: energy and comfort levels (1 to 5, both 4 at first), a symptoms
// note and the share switch for everyone but staff, the save, and the check-ins the session may
// see (for staff, the shared check-ins of every customer).
//
// A refused save keeps the typed note, shows an error and no success banner; a successful one
// refreshes the facade, empties the note and shows the banner. Levels and sharing stay.

#include "core/UserMessage.h"
#include "clinic-kit/ClinicBusyFlag.h"
#include "clinic-kit/ClinicScreenController.h"
#include "clinic-kit/ClinicWholeText.h"
#include "core/ListModel.h"

namespace vessora::clinic_customer {

// One saved check-in.
struct CheckInRow {
    QString key; // the check-in's id
    QString heading;
    bool shared = false;
    QString pillKey;
    QString summary;
    // As far as the card shows it (TextPreview.h), ending in an ellipsis when cut; the whole
    // note opens with showWholeNote.
    QString note;
    bool noteCut = false;
    friend bool operator==(const CheckInRow &, const CheckInRow &) = default;
    static const core::ListRoles<CheckInRow> &roles();
};

class ClinicDailyStatusController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int energyLevel READ energyLevel WRITE setEnergyLevel NOTIFY energyLevelChanged)
    Q_PROPERTY(int comfortLevel READ comfortLevel WRITE setComfortLevel NOTIFY comfortLevelChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(bool shareWithClinic READ shareWithClinic WRITE setShareWithClinic NOTIFY shareWithClinicChanged)
    Q_PROPERTY(bool savedBanner READ savedBanner NOTIFY savedBannerChanged)
    // Why the last save was refused; empty (no key) when it was not.
    Q_PROPERTY(vessora::core::UserMessage message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // The header's badge text (resolved), title and subtitle keys, and the feed title key.
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY audienceChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY audienceChanged)
    Q_PROPERTY(QString subtitleKey READ subtitleKey NOTIFY audienceChanged)
    Q_PROPERTY(QString feedTitleKey READ feedTitleKey NOTIFY audienceChanged)
    Q_PROPERTY(vessora::core::ListModelBase *checkIns READ checkIns CONSTANT)
    // A check-in's note the card shows in part, whole (showWholeNote opens it).
    Q_PROPERTY(vessora::clinic_customer::ClinicWholeText *wholeText READ wholeText CONSTANT)

public:
    static constexpr int kDefaultLevel = 4;

    explicit ClinicDailyStatusController(QObject *parent = nullptr);

    int energyLevel() const { return m_energyLevel; }
    void setEnergyLevel(int level);
    int comfortLevel() const { return m_comfortLevel; }
    void setComfortLevel(int level);
    QString note() const { return m_note; }
    void setNote(const QString &note);
    bool shareWithClinic() const { return m_shareWithClinic; }
    void setShareWithClinic(bool value);
    bool savedBanner() const { return m_savedBanner; }
    core::UserMessage message() const { return m_message; }
    bool saving() const { return m_saving.busy(); }
    QString badgeText() const;
    QString titleKey() const;
    QString subtitleKey() const;
    QString feedTitleKey() const;
    core::ListModel<CheckInRow> *checkIns() { return &m_rows; }
    ClinicWholeText *wholeText() { return &m_wholeText; }
    // Shows the note of the check-in with the id `key` whole, read-only; nothing for an unknown id.
    Q_INVOKABLE void showWholeNote(const QString &key);

    QCoro::Task<> save();
    Q_INVOKABLE void startSave() { core::detach(save()); }

signals:
    void energyLevelChanged();
    void comfortLevelChanged();
    void noteChanged();
    void shareWithClinicChanged();
    void savedBannerChanged();
    void messageChanged();
    void savingChanged();
    void audienceChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    void setMessage(const core::UserMessage &message);

    int m_energyLevel = kDefaultLevel;
    int m_comfortLevel = kDefaultLevel;
    QString m_note;
    bool m_shareWithClinic = false;
    bool m_savedBanner = false;
    core::UserMessage m_message;
    ClinicBusyFlag m_saving;
    core::ListModel<CheckInRow> m_rows;
    ClinicWholeText m_wholeText;
};

} // namespace vessora::clinic_customer
