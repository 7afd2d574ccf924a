#pragma once

// The journal store: the one object through which the app holds and changes the private
// journal. It opens the encrypted journal when it is built, keeps the journal and the app-wide
// flags (ready, PIN present, locked), the interface language, the current error text and the
// reminder status text, and applies every lasting change by writing the whole journal through
// the vault.
//
// The writes run on the store's save thread, one after another, so that encoding, sealing and
// writing a journal of many years never holds up a frame. A change is published at once and its
// save answers when the journal holding it is written; a failed write puts the last written
// journal back. Destroying the store waits for the writes under way.
//
// Build it before the first frame: its constructor reads the keychain synchronously, so the
// root view never shows the unavailable screen while the key is merely being read. Nothing can
// quit the application then (its event loop has not started, and the quit signals are heard once
// the window is up). Everything later that reaches the keychain (onboarding, a PIN set, an unlock,
// the opening tried again) is keyring work: keyringBusy while it runs, and the quit waits for it
// (see RootController::windowMayClose), so a quit never cuts it short.
//
// Every property notifies only when a write changes its value. Every text it shows is held as a
// localisation key and as that key's text in the current language; a language change resolves
// the keys again.
//
// Confined to the main thread.

#include "core/AppContext.h"
#include "core/AppLanguage.h"
#include "core/Diagnostics.h"
#include "core/EncryptedVault.h"
#include "core/Journal.h"
#include "core/SecureKeys.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace vessora::core {

class JournalReminders;
struct JournalWrite;
struct JournalDisposal;

class AppStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppStore is created by the app")

    // Written directly by a view binding: changes the journal in memory only, until the next save.
    Q_PROPERTY(vessora::core::Journal journal READ journal WRITE setJournal NOTIFY journalChanged)
    Q_PROPERTY(bool onboarded READ onboarded NOTIFY onboardedChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool hasPIN READ hasPIN NOTIFY hasPINChanged)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)
    // True while an unlock started with startUnlock checks its PIN.
    Q_PROPERTY(bool unlocking READ unlocking NOTIFY unlockingChanged)
    // Empty when there is no error; writing an empty text dismisses the error and its key.
    Q_PROPERTY(QString errorMessage READ errorMessageText WRITE setErrorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(QString reminderStatus READ reminderStatus NOTIFY reminderStatusChanged)
    Q_PROPERTY(vessora::core::AppLanguages::AppLanguage language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString reminderStatusKey READ reminderStatusKey NOTIFY reminderStatusKeyChanged)
    // Empty when there is no error.
    Q_PROPERTY(QString errorMessageKey READ errorMessageKeyText NOTIFY errorMessageKeyChanged)
    // True while the store is not ready because the desktop keyring refused, was cancelled or
    // is not there (rather than the journal itself being unreadable).
    Q_PROPERTY(bool keyringNeeded READ keyringNeeded NOTIFY keyringNeededChanged)
    // The run's context for screen objects: this store's language and clock.
    Q_PROPERTY(vessora::core::AppContext *context READ context CONSTANT)
    // True for the whole run when this run does not hold the data folder, most often because
    // another run of the app does (open in another window or login session): the journal is
    // never opened and nothing is written.
    Q_PROPERTY(bool openElsewhere READ openElsewhere CONSTANT)
    // True for the whole run when the data folder could not be held because it cannot be
    // written (read-only, full): openElsewhere is true as well, and nothing is opened.
    Q_PROPERTY(bool dataFolderUnwritable READ dataFolderUnwritable CONSTANT)
    // True for the whole run when the data folder could not be held because something in its
    // lock file's place can neither be used nor replaced: openElsewhere is true as well.
    Q_PROPERTY(bool lockFileUnusable READ lockFileUnusable CONSTANT)
    // The data folder, for the texts that name it.
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)

public:
    static constexpr auto kKeychainService = "com.mirovant.vessora";
    static constexpr auto kLanguagePreference = "app-language";
    static constexpr auto kPinFailuresPreference = "pin-failures";
    static constexpr auto kPinRetryAfterPreference = "pin-retry-after";
    // Wrong PINs in a row that start a lock-out, and its length.
    static constexpr int kMaxPinFailures = 5;
    static constexpr int kLockoutSeconds = 60;
    // Favourites reachable through saveToggledFavorite.
    static constexpr int kMaxFavorites = 8;

    // Error keys.
    static const char *const kErrorVaultOpen;
    // The opening failed at the keyring: it is needed, and it can be tried again.
    static const char *const kErrorKeyringUnavailable;
    static const char *const kErrorVaultSave;
    // The journal with the change would be larger than the store opens: nothing was written.
    static const char *const kErrorVaultTooLarge;
    // The data folder was moved or renamed while the app ran: nothing was written.
    static const char *const kErrorDataFolderMoved;
    static const char *const kErrorOnboardingPin;
    // Onboarding's PIN write got no answer from the keyring: the PIN may be in force.
    static const char *const kErrorOnboardingPinUnanswered;
    // Going on without a PIN, the keyring did not confirm that the PIN an earlier try may have
    // left was taken back: onboarding stays.
    static const char *const kErrorOnboardingPinNotRemoved;
    // Going on without a PIN, the keyring did not confirm that an earlier journal's PIN was
    // removed: onboarding stays.
    static const char *const kErrorOnboardingEarlierPinNotRemoved;
    // A PIN that is not six ASCII digits.
    static const char *const kErrorConfigurePin;
    // The keyring answered the PIN's write with a failure: nothing was stored.
    static const char *const kErrorConfigurePinKeyring;
    // The keyring gave no answer to the PIN's write: the PIN may be in force.
    static const char *const kErrorConfigurePinUnanswered;
    // The keyring has answered since, and its verifier is the one written (saved) or not.
    static const char *const kErrorPinLateSaved;
    static const char *const kErrorPinLateNotSaved;
    // A preference the user chose could not be stored: it was taken back.
    static const char *const kErrorPreferenceSave;
    // Texts answered by unlock.
    static const char *const kErrorPinRateLimit;
    static const char *const kErrorPinUnavailable;
    static const char *const kErrorPinMismatch;
    static const char *const kReminderStatusDefault;

    // Opens (or, on a first start, creates) the journal with the platform's secret store, files,
    // preferences and clock. Failures are recorded on `diagnostics`, or on Diagnostics::shared()
    // when none is given (obtained only when something is recorded).
    explicit AppStore(const platform::Platform &platform, Diagnostics *diagnostics = nullptr,
                      QObject *parent = nullptr);
    // Waits for every save under way (finishSaves).
    ~AppStore() override;

    // --- Fields -------------------------------------------------------------------------------
    const Journal &journal() const { return *m_journal; }
    void setJournal(const Journal &journal);
    bool onboarded() const { return m_journal->onboarded; }
    bool ready() const { return m_ready; }
    bool hasPIN() const { return m_hasPIN; }
    bool locked() const { return m_locked; }
    void setLocked(bool locked);

    std::optional<QString> errorMessage() const { return m_errorMessage; }
    // Setting it absent (the alert was dismissed) clears errorMessageKey too.
    void setErrorMessage(const std::optional<QString> &message);
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    void setErrorMessageText(const QString &message);
    std::optional<QString> errorMessageKey() const { return m_errorMessageKey; }
    // Tells the user, through the error alert, that a choice of theirs was not kept (messageKey
    // names the text); the caller has already put the old value back.
    void tellNotKept(const char *messageKey);
    QString errorMessageKeyText() const { return m_errorMessageKey.value_or(QString()); }

    QString reminderStatus() const { return m_reminderStatus; }
    QString reminderStatusKey() const { return m_reminderStatusKey; }
    // Shows a reminder status: its key, then the key's text in the current language.
    void setReminderStatusKey(const QString &key);

    AppLanguage language() const { return m_context->language(); }
    // A change stores the preference (one that cannot be stored changes nothing and shows
    // "error.preference_save"), moves the context to the language, resolves the shown
    // texts again, moves the application's tables (and the QML engines the Localizer knows) to
    // the language and then emits remindersNeedRescheduling.
    void setLanguage(AppLanguage language);
    // Follows the store's language; lives as long as the store.
    AppContext *context() const { return m_context; }

    bool hasVault() const { return m_vault.has_value(); }
    bool keyringNeeded() const { return m_keyringNeeded; }
    bool openElsewhere() const;
    bool dataFolderUnwritable() const;
    bool lockFileUnusable() const;
    QString dataFolder() const;
    const EncryptedVault *vault() const { return m_vault ? &*m_vault : nullptr; }
    const SecureKeys &keys() const { return m_keys; }
    const platform::Platform &platform() const { return m_platform; }
    Diagnostics *diagnostics() const;

    // --- Journal changes ----------------------------------------------------------------------
    // Whether save can take a change: the store is ready and has its vault.
    bool canSave() const { return m_ready && m_vault.has_value(); }
    // Applies the change to the journal before returning (the change runs at once, on the
    // calling thread, so it may refer to the caller's locals) and publishes it, then writes the
    // whole journal on the save thread after the writes already asked for; changes made while a
    // write runs go out together in the next one. The task answers on the main thread once that
    // write is done: true when the journal holding the change was written. False at once, with
    // nothing changed and no error, when the store cannot save; false with "error.vault_save"
    // when the write failed ("error.vault_too_large" when the journal would be larger than the
    // store opens, and so was not written; "error.data_folder_moved" when the data folder is no
    // longer where it was): the last journal written is published again (so
    // this change and every change made since that write are undone) and the file stays as it
    // was.
    QCoro::Task<bool> save(std::function<void(Journal &)> change);
    // The Today screen's quick check-in toggle of a tag on a day, saved.
    QCoro::Task<bool> saveToggledQuickTag(const QString &dayKey, const QString &tag);
    // Removes the tag from the favourites when it is one now; otherwise adds it unless there are
    // already 8. Saved either way.
    QCoro::Task<bool> saveToggledFavorite(bool isFavoriteNow, const QString &tag);
    // True while a write has not yet answered.
    bool saving() const { return m_writing != nullptr; }
    // True from a failed write until the user has been told and moved on: the changes that
    // write carried (undone on screen) are kept for retryUnsavedChange. A new change, a write
    // that succeeds or the dismissal of the error lets them go. A quit that finds them is held.
    bool hasUnsavedChange() const { return m_unsaved != nullptr; }
    // The kept changes were refused because the journal with them would be larger than the
    // store opens: writing them again can never work.
    bool unsavedChangeTooLarge() const { return m_unsaved && m_unsavedTooLarge; }
    // Publishes the changes of the failed write again and writes them; answers as save. False
    // at once when there are none.
    QCoro::Task<bool> retryUnsavedChange();
    // Blocks until every change asked for is written and its save has answered (the
    // application's end; the store's destructor).
    void finishSaves();

    // Stores the PIN (when not empty), then saves the onboarded journal with the profile and the
    // period days from the last period start up to today: onboarded only with the PIN stored.
    // When the journal save fails, the PIN verifier is put back as it was before onboarding's
    // first PIN (removed when there was none), and the failed journal is not kept for
    // retryUnsavedChange (onboarding's own button tries the whole of it again). A PIN write the
    // keyring did not answer may be in force: "error.onboarding_pin_unanswered", and the verifier
    // is looked at again (as configurePIN does). A later call without a PIN first puts the
    // verifier back as it was before onboarding's first PIN, in turn after that write, and goes
    // on only once the keyring has confirmed it ("error.onboarding_pin_not_removed" otherwise;
    // "error.onboarding_earlier_pin_not_removed" for an earlier journal's, below):
    // going on without a PIN leaves no PIN of onboarding's in force. A verifier an earlier journal
    // left (the store opened without a journal file) is not in force meanwhile (hasPIN false, not
    // locked), and going on without a PIN removes it the same way: the journal onboarding makes
    // holds only the PIN chosen here. Keyring work from start to end.
    QCoro::Task<bool> completeOnboarding(Profile profile, std::optional<QDateTime> lastPeriodStart, QString pin);

    // Runs the opening again while the store is not ready (the unavailable screen's retry, once
    // the keyring is unlocked or the folder readable again). On success the opening's error
    // goes; on failure it shows again. Answers whether the store is ready. Keyring work: a quit
    // meanwhile waits for it.
    Q_INVOKABLE bool retryOpen();

    // --- PIN ----------------------------------------------------------------------------------
    // Stores a new PIN verifier: true once it is stored. False with the reason otherwise:
    // "error.configure_pin" for a PIN that is not six ASCII digits, "error.configure_pin_keyring"
    // when the keyring answered with a failure, "error.configure_pin_unanswered" when it gave no
    // answer (the PIN may be in force). In that last case the verifier is looked at again, in
    // turn after the write, until the keyring answers (not keyring work: a quit need not wait
    // for it): hasPIN then follows what the keyring holds, and the alert, unless it shows
    // another error, says whether the PIN was saved ("error.pin_late_saved" or
    // "error.pin_late_not_saved"). Keyring work.
    QCoro::Task<bool> configurePIN(QString pin);
    // Unlocks with the PIN. Answers an empty text on success, otherwise the text to show on the
    // lock screen (lock-out running, verifier unreadable, or wrong PIN). Five wrong PINs in a row
    // start a 60-second lock-out, counted across restarts. Reads the keychain and runs the PIN's
    // key derivation before it returns: screens use startUnlock.
    Q_INVOKABLE QString unlock(const QString &pin);
    // The same rules, with the keychain awaited and the key derivation on a worker thread; the
    // answer is applied on the main thread. Nothing (and no change) while another such unlock is
    // under way, or when the store went away meanwhile. A verifier that could not be read counts
    // no attempt. Keyring work from start to end.
    QCoro::Task<std::optional<QString>> unlockInBackground(QString pin);
    // Starts unlockInBackground and emits unlockAnswered with its answer. False, without an
    // answer to come, while another unlock is under way.
    Q_INVOKABLE bool startUnlock(const QString &pin);
    bool unlocking() const { return m_unlocking; }

    // True while keyring work runs (onboarding, configurePIN, an unlock, retryOpen): a quit
    // waits until it is false again.
    bool keyringBusy() const { return m_keyringWork > 0; }

    // --- Reminders ----------------------------------------------------------------------------
    // Rebuilds the check-in, pill and period reminders from the profile and leaves the outcome in
    // reminderStatusKey / reminderStatus. Asks for notification permission only when told to.
    // Overlapping calls end as the last one started asks.
    QCoro::Task<> scheduleReminders(bool requestAuthorization);
    // Starts scheduleReminders without waiting for it (for QML).
    Q_INVOKABLE void startScheduleReminders(bool requestAuthorization);
    // Whether a reminder run is under way, or the notification centre is still handing its
    // requests to the system: a quit now would leave the system without what the user turned on
    // until the next start, so the quit waits a while for it (see RootController::windowMayClose).
    bool remindersUpdating() const;
    // The app ends before the reminder run under way is done (its quit waited for the system as
    // long as it could): the pending requests become at once what the profile asks for, as the
    // run would have left them (JournalReminders::settleNow), so what the system shows while the
    // app is closed, and what the next start hands over, is what Settings shows.
    void settleRemindersNow();

signals:
    void journalChanged();
    void onboardedChanged();
    void readyChanged();
    void hasPINChanged();
    void lockedChanged();
    void errorMessageChanged();
    void reminderStatusChanged();
    void languageChanged();
    void reminderStatusKeyChanged();
    void errorMessageKeyChanged();
    void keyringNeededChanged();
    void unlockingChanged();
    // The answer of an unlock started with startUnlock: empty on success, else the text to show.
    void unlockAnswered(const QString &message);
    void keyringBusyChanged();
    // Emitted last in a language change: the pending reminders are to be made again, in the
    // new language, without asking for permission.
    void remindersNeedRescheduling();

private:
    // One piece of keyring work, counted in keyringBusy for as long as it lives.
    class KeyringWork;

    void open();
    // Reads the PIN verifier until the keyring answers, after PIN change `change` whose write
    // (of `written`) got no answer; its answer counts only while no later change was asked for.
    QCoro::Task<> lookAgainAtPin(quint64 change, QByteArray written, const char *untoldKey);
    // Puts the verifier back as it was before onboarding's first PIN (with `leaveNone`, removes
    // it); true once the keyring has confirmed it.
    QCoro::Task<bool> takeBackOnboardingPin(bool leaveNone);
    // The run once the store is ready (at start, or when a retried opening worked) with an
    // onboarded journal: the pending reminders become what the profile asks for, whatever an
    // earlier run left half done, without asking for permission, and the status says what is
    // scheduled (JournalReminders::catchUp).
    QCoro::Task<> catchUpReminders();
    // The opening failed; `keyring` when it failed at the keyring itself.
    void failOpen(bool keyring);
    void failOpen(const SecurityError &error);
    void setKeyringNeeded(bool needed);
    void setError(const char *key, std::optional<Diagnostics::Code> code);
    void setErrorMessageKey(const std::optional<QString> &key);
    void setReady(bool ready);
    void setUnlocking(bool unlocking);
    void setHasPIN(bool hasPIN);
    void setReminderStatus(const QString &text);
    // The key resolved in the store's language.
    QString text(const QString &key) const;
    QDateTime now() const;
    // Unlocking in steps: the lock-out text while a lock-out runs (the PIN is not examined), and
    // the answer to a verification at `nowSeconds`, with the failure counters and the lock applied.
    // A stored retry time further ahead than one lock-out is brought back to one lock-out from
    // now (and stored so): a clock that ran ahead never locks the user out for longer.
    // A wrong PIN whose count the preferences could not store starts a lock-out at once, held
    // here for the run (m_heldRetryAfter): a count that was not stored never buys more attempts.
    std::optional<QString> lockoutRefusal(double nowSeconds);
    QString applyVerification(const Result<bool, SecurityError> &verified, double nowSeconds);
    double nowSeconds() const;
    // save, with the change published at once, or only once it is written (kept in m_unpublished
    // meanwhile, and the base of the changes that follow).
    QCoro::Task<bool> saveChange(std::function<void(Journal &)> change, bool publishNow);
    // The journal the next change starts from: the unpublished one while there is one.
    const std::shared_ptr<const Journal> &newest() const { return m_unpublished ? m_unpublished : m_journal; }
    // Hands the newest journal to the save thread for the changes waiting in m_waiting.
    void startWrite();
    // Makes `journal` the published one, notifying when it differs.
    void publish(std::shared_ptr<const Journal> journal);
    // A journal held by the store; when the store's thread lets go of it last, it is freed on
    // the save thread (freeing a journal of many years takes about as long as copying it).
    std::shared_ptr<Journal> share(Journal journal) const;
    // Has the save thread copy the journal the next change starts from, unless that copy is
    // there or asked for already; the copy comes back through spareMade.
    void askSpare();
    void spareMade(const std::shared_ptr<const Journal> &of, std::shared_ptr<Journal> spare);
    // The answer of write `id` (once; a later call for it does nothing): publishes or undoes, answers
    // its saves, and starts the next write when changes wait. `failure` is why it wrote nothing,
    // none when it was written.
    void writeAnswered(quint64 id, std::optional<VaultError> failure);

    platform::Platform m_platform;
    Diagnostics *m_diagnostics = nullptr;
    SecureKeys m_keys;

    // Shared with the writes that carry it: a save copies the journal once, to change it.
    std::shared_ptr<const Journal> m_journal = std::make_shared<const Journal>();
    bool m_ready = false;
    bool m_hasPIN = false;
    bool m_locked = false;
    std::optional<QString> m_errorMessage;
    QString m_reminderStatus;
    AppContext *m_context = nullptr;
    QString m_reminderStatusKey;
    std::optional<QString> m_errorMessageKey;
    std::optional<EncryptedVault> m_vault;
    JournalReminders *m_reminders = nullptr;
    bool m_unlocking = false;
    int m_keyringWork = 0;
    double m_heldRetryAfter = 0; // a lock-out's end the preferences could not store
    // PIN writes and removals asked for this run: a later look at the verifier answers only for
    // the last of them.
    quint64 m_pinChanges = 0;
    // The verifier there before onboarding's first PIN write (none: no item), known once read,
    // and whether a PIN onboarding wrote may be in force (stored, or its write unanswered).
    std::optional<std::optional<QByteArray>> m_verifierBeforeOnboarding;
    bool m_onboardingPinLeft = false;
    // The keyring holds a verifier that no journal on disk goes with (found when the store opened
    // without a journal file): not in force, and removed when onboarding goes on without a PIN.
    bool m_strayVerifier = false;
    bool m_keyringNeeded = false;

    // Saving: the last journal written (or opened), published again when a write fails; the write
    // under way; the saves made since it started, which the next write answers.
    std::shared_ptr<const Journal> m_written;
    std::shared_ptr<const Journal> m_unpublished;
    std::shared_ptr<JournalWrite> m_writing;
    std::shared_ptr<JournalWrite> m_waiting;
    std::shared_ptr<const Journal> m_unsaved; // what the last failed write carried
    bool m_unsavedTooLarge = false;           // and it failed for its size
    quint64 m_lastWriteId = 0;
    // A copy of m_spareOf made on the save thread, for the next change to be made on (the change
    // itself runs on the caller's thread, and then need not copy the journal there).
    std::shared_ptr<Journal> m_spare;
    std::shared_ptr<const Journal> m_spareOf;
    std::shared_ptr<const Journal> m_spareAskedFor;
    std::shared_ptr<JournalDisposal> m_disposal;
    QThreadPool m_saveThread;
};

} // namespace vessora::core
