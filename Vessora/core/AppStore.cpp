#include "core/AppStore.h"

#include "core/Detach.h"
#include "core/JournalReminders.h"

#include "platform/AppFiles.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

#include <QMutexLocker>
#include <QPointer>
#include <QPromise>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <cmath>

namespace vessora::core {

// One write of the whole journal on the save thread, and the saves it answers.
struct JournalWrite {
    JournalWrite() { answer.start(); }
    ~JournalWrite() { finish(false); }

    void finish(bool written)
    {
        if (answer.future().isFinished())
            return;
        answer.addResult(written);
        answer.finish();
    }

    quint64 id = 0;
    std::shared_ptr<const Journal> journal;  // what it writes
    QFuture<std::optional<VaultError>> done; // the save thread's answer: why nothing was written
    QPromise<bool> answer;                   // its saves' answer
};

// Where the store's journals go when the last holder lets go: a journal let go on the store's
// thread is freed on the save thread while the store is there, anywhere else where it is.
struct JournalDisposal {
    QMutex lock;
    QThreadPool *pool = nullptr;  // none once the store is going
    QThread *home = nullptr;
};

namespace {

struct DisposeOfJournal {
    std::shared_ptr<JournalDisposal> to;

    void operator()(const Journal *journal) const
    {
        {
            QMutexLocker locked(&to->lock);
            if (to->pool && QThread::currentThread() == to->home) {
                to->pool->start([journal] { delete journal; });
                return;
            }
        }
        delete journal;
    }
};

} // namespace

class AppStore::KeyringWork {
public:
    explicit KeyringWork(AppStore *store)
        : m_store(store)
    {
        if (m_store->m_keyringWork++ == 0)
            emit m_store->keyringBusyChanged();
    }
    ~KeyringWork()
    {
        // A store gone meanwhile has nobody waiting for it.
        if (m_store && --m_store->m_keyringWork == 0)
            emit m_store->keyringBusyChanged();
    }
    KeyringWork(const KeyringWork &) = delete;
    KeyringWork &operator=(const KeyringWork &) = delete;

private:
    QPointer<AppStore> m_store;
};

const char *const AppStore::kErrorVaultOpen = QT_TRID_NOOP("error.vault_open");
const char *const AppStore::kErrorKeyringUnavailable = QT_TRID_NOOP("error.keyring_unavailable");
const char *const AppStore::kErrorVaultSave = QT_TRID_NOOP("error.vault_save");
const char *const AppStore::kErrorVaultTooLarge = QT_TRID_NOOP("error.vault_too_large");
const char *const AppStore::kErrorDataFolderMoved = QT_TRID_NOOP("error.data_folder_moved");
const char *const AppStore::kErrorOnboardingPin = QT_TRID_NOOP("error.onboarding_pin");
const char *const AppStore::kErrorOnboardingPinUnanswered = QT_TRID_NOOP("error.onboarding_pin_unanswered");
const char *const AppStore::kErrorOnboardingPinNotRemoved = QT_TRID_NOOP("error.onboarding_pin_not_removed");
const char *const AppStore::kErrorOnboardingEarlierPinNotRemoved =
    QT_TRID_NOOP("error.onboarding_earlier_pin_not_removed");
const char *const AppStore::kErrorConfigurePin = QT_TRID_NOOP("error.configure_pin");
const char *const AppStore::kErrorConfigurePinKeyring = QT_TRID_NOOP("error.configure_pin_keyring");
const char *const AppStore::kErrorConfigurePinUnanswered = QT_TRID_NOOP("error.configure_pin_unanswered");
const char *const AppStore::kErrorPinLateSaved = QT_TRID_NOOP("error.pin_late_saved");
const char *const AppStore::kErrorPinLateNotSaved = QT_TRID_NOOP("error.pin_late_not_saved");
const char *const AppStore::kErrorPreferenceSave = QT_TRID_NOOP("error.preference_save");
const char *const AppStore::kErrorPinRateLimit = QT_TRID_NOOP("error.pin_rate_limit");
const char *const AppStore::kErrorPinUnavailable = QT_TRID_NOOP("error.pin_unavailable");
const char *const AppStore::kErrorPinMismatch = QT_TRID_NOOP("error.pin_mismatch");
const char *const AppStore::kReminderStatusDefault = QT_TRID_NOOP("reminder.status_default");

AppStore::AppStore(const platform::Platform &platform, Diagnostics *diagnostics, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_diagnostics(diagnostics)
    , m_keys(*platform.secrets, QString::fromLatin1(kKeychainService))
{
    // Start values.
    m_reminderStatusKey = QString::fromLatin1(kReminderStatusDefault);

    // Exactly "en" gives English; anything else, or nothing, Vietnamese.
    const QVariant stored = m_platform.preferences->value(QString::fromLatin1(kLanguagePreference));
    m_context = new AppContext(m_platform.clock,
                               stored.toString() == QLatin1String("en") ? AppLanguage::en : AppLanguage::vi, this);
    Localizer::instance().setCurrentLanguage(language());
    m_reminderStatus = text(m_reminderStatusKey);
    m_reminders = new JournalReminders(m_platform.notifications, m_platform.clock, m_diagnostics, this);
    connect(this, &AppStore::remindersNeedRescheduling, this, [this] { startScheduleReminders(false); });
    // At start, or once a retried opening succeeds: the reminders are brought to the profile.
    connect(this, &AppStore::readyChanged, this, [this] {
        if (m_ready && m_journal->onboarded)
            detach(catchUpReminders());
    });
    // One write after another; the thread stays while the app runs.
    m_saveThread.setMaxThreadCount(1);
    m_saveThread.setExpiryTimeout(-1);
    m_saveThread.setObjectName(QStringLiteral("journal saves"));
    m_disposal = std::make_shared<JournalDisposal>();
    m_disposal->pool = &m_saveThread;
    m_disposal->home = thread();

    open();
}

AppStore::~AppStore()
{
    finishSaves();
    // From here on journals are freed where they are let go; the save thread's own end waits
    // for those handed to it already.
    QMutexLocker locked(&m_disposal->lock);
    m_disposal->pool = nullptr;
}

QCoro::Task<> AppStore::scheduleReminders(bool requestAuthorization)
{
    QPointer<AppStore> self(this);
    const std::optional<QString> status = co_await m_reminders->schedule(
        ReminderSettings::fromProfile(m_journal->profile), language(), [this] { return *m_journal; }, requestAuthorization);
    if (self && status)
        setReminderStatusKey(*status);
}

void AppStore::startScheduleReminders(bool requestAuthorization)
{
    detach(scheduleReminders(requestAuthorization));
}

bool AppStore::remindersUpdating() const
{
    return (m_reminders && m_reminders->busy()) || (m_platform.notifications && m_platform.notifications->handingOver());
}

void AppStore::settleRemindersNow()
{
    if (!m_reminders || !m_reminders->busy() || !m_journal)
        return;
    m_reminders->settleNow(ReminderSettings::fromProfile(m_journal->profile), language(), *m_journal);
}

QCoro::Task<> AppStore::catchUpReminders()
{
    QPointer<AppStore> self(this);
    const std::optional<QString> status = co_await m_reminders->catchUp(ReminderSettings::fromProfile(m_journal->profile),
                                                                        language(), [this] { return *m_journal; });
    if (self && status)
        setReminderStatusKey(*status);
}

void AppStore::open()
{
    using Presence = platform::AppFiles::Presence;
    // The data folder belongs to another run: its journal is not read, and neither a key nor a
    // file is made for it. Not an error of the journal: the unavailable screen says where it is.
    if (openElsewhere())
        return;
    platform::AppFiles &files = *m_platform.files;
    const QString path = EncryptedVault::journalPath(files);
    // Only a file that is known not to exist means a first start. When the journal cannot even
    // be looked for (a folder on the way unreadable, or a file), nothing is made or changed for
    // it: no key, no file, no PIN verifier.
    const Presence presence = files.presence(path);
    if (presence == Presence::Unknown) {
        failOpen(false);
        return;
    }
    // A save killed at the wrong moment leaves its temporary copy beside the file: an older or
    // newer journal that still decrypts, which nothing ever reads.
    files.removeWriteLeftovers(path);

    // A new key is made only while there is no journal file.
    auto key = m_keys.vaultKey(presence == Presence::Present);
    if (!key) {
        failOpen(key.error());
        return;
    }
    EncryptedVault vault(files, path, *key);

    Journal journal;
    const Presence again = files.presence(path);
    if (again == Presence::Unknown) {
        failOpen(false);
        return;
    }
    if (again == Presence::Present) {
        auto loaded = vault.load();
        if (!loaded) {
            failOpen(false);
            return;
        }
        journal = std::move(loaded).value();
    }
    setJournal(journal);
    m_written = m_journal;
    m_vault.emplace(vault);

    auto verifier = m_keys.readData(QString::fromLatin1(SecureKeys::kPinVerifierAccount));
    if (!verifier) {
        failOpen(verifier.error());
        return;
    }
    // A verifier without a journal on disk is an earlier journal's (one deleted to start over, or
    // a new install over a keyring that kept its items): it guards nothing, and the journal that
    // onboarding makes holds the PIN chosen there, or none.
    m_strayVerifier = again == Presence::Missing && verifier->has_value();
    setHasPIN(verifier->has_value() && !m_strayVerifier);
    setLocked(m_hasPIN);
    setKeyringNeeded(false);
    setReady(true);
    askSpare();
}

void AppStore::failOpen(bool keyring)
{
    // Nothing is written, deleted or replaced; a retry or the next launch tries again.
    setKeyringNeeded(keyring);
    setError(keyring ? kErrorKeyringUnavailable : kErrorVaultOpen, Diagnostics::Code::vaultOpenFailed);
}

void AppStore::failOpen(const SecurityError &error)
{
    // The keyring refused, was cancelled or is missing; a key of the wrong size, or no key for
    // an existing journal, is the journal's own trouble.
    failOpen(error.kind == SecurityError::Kind::keychain);
}

bool AppStore::openElsewhere() const
{
    return m_platform.files && m_platform.files->inUseElsewhere();
}

bool AppStore::dataFolderUnwritable() const
{
    return m_platform.files && m_platform.files->dataFolderUnwritable();
}

bool AppStore::lockFileUnusable() const
{
    return m_platform.files && m_platform.files->lockFileUnusable();
}

QString AppStore::dataFolder() const
{
    return m_platform.files ? m_platform.files->root() : QString();
}

bool AppStore::retryOpen()
{
    if (m_ready)
        return true;
    // Its keychain calls wait in local event loops: a quit meanwhile waits for them instead of
    // ending them early.
    const KeyringWork working(this);
    open();
    if (m_ready && m_errorMessageKey
        && (*m_errorMessageKey == QLatin1String(kErrorVaultOpen)
            || *m_errorMessageKey == QLatin1String(kErrorKeyringUnavailable)))
        setErrorMessage(std::nullopt);
    return m_ready;
}

void AppStore::setKeyringNeeded(bool needed)
{
    if (m_keyringNeeded == needed)
        return;
    m_keyringNeeded = needed;
    emit keyringNeededChanged();
}

Diagnostics *AppStore::diagnostics() const
{
    return m_diagnostics ? m_diagnostics : Diagnostics::shared();
}

QDateTime AppStore::now() const
{
    return m_context->now();
}

QString AppStore::text(const QString &key) const
{
    return localized(key, language());
}

// --- Fields -----------------------------------------------------------------------------------

void AppStore::setJournal(const Journal &journal)
{
    if (journal == *m_journal)
        return;
    publish(share(journal));
    askSpare();
}

std::shared_ptr<Journal> AppStore::share(Journal journal) const
{
    return std::shared_ptr<Journal>(new Journal(std::move(journal)), DisposeOfJournal{m_disposal});
}

void AppStore::askSpare()
{
    const std::shared_ptr<const Journal> base = newest();
    if (m_spareOf != base) {
        m_spare.reset();
        m_spareOf.reset();
    }
    if (!canSave() || m_spare || m_spareAskedFor == base)
        return;
    m_spareAskedFor = base;
    // Queued behind the writes asked for, so that it never delays one. The store waits for the
    // save thread before it goes, so `this` outlives the posting.
    const std::shared_ptr<JournalDisposal> disposal = m_disposal;
    m_saveThread.start([this, base, disposal] {
        std::shared_ptr<Journal> spare(new Journal(*base), DisposeOfJournal{disposal});
        QMetaObject::invokeMethod(
            this, [this, base, spare]() mutable { spareMade(base, std::move(spare)); }, Qt::QueuedConnection);
    });
}

void AppStore::spareMade(const std::shared_ptr<const Journal> &of, std::shared_ptr<Journal> spare)
{
    if (m_spareAskedFor == of)
        m_spareAskedFor.reset();
    // A copy of a journal changed since is let go (a copy of the newest one is on its way).
    if (of == newest() && canSave()) {
        m_spare = std::move(spare);
        m_spareOf = of;
    }
}

void AppStore::publish(std::shared_ptr<const Journal> journal)
{
    if (journal == m_journal || *journal == *m_journal)
        return;
    const bool wasOnboarded = m_journal->onboarded;
    m_journal = std::move(journal);
    emit journalChanged();
    if (wasOnboarded != m_journal->onboarded)
        emit onboardedChanged();
}

void AppStore::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyChanged();
}

void AppStore::setUnlocking(bool unlocking)
{
    if (m_unlocking == unlocking)
        return;
    m_unlocking = unlocking;
    emit unlockingChanged();
}

void AppStore::setHasPIN(bool hasPIN)
{
    if (m_hasPIN == hasPIN)
        return;
    m_hasPIN = hasPIN;
    emit hasPINChanged();
}

void AppStore::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    emit lockedChanged();
}

void AppStore::setErrorMessage(const std::optional<QString> &message)
{
    if (message != m_errorMessage) {
        m_errorMessage = message;
        emit errorMessageChanged();
    }
    if (!message) {
        setErrorMessageKey(std::nullopt);
        // The user has been told that the change was not saved.
        m_unsaved.reset();
    }
}

void AppStore::setErrorMessageText(const QString &message)
{
    setErrorMessage(message.isEmpty() ? std::nullopt : std::optional<QString>(message));
}

void AppStore::setErrorMessageKey(const std::optional<QString> &key)
{
    if (key == m_errorMessageKey)
        return;
    m_errorMessageKey = key;
    emit errorMessageKeyChanged();
}

void AppStore::tellNotKept(const char *messageKey)
{
    setError(messageKey, std::nullopt);
}

void AppStore::setError(const char *key, std::optional<Diagnostics::Code> code)
{
    const QString k = QString::fromLatin1(key);
    setErrorMessageKey(k);
    setErrorMessage(text(k));
    if (code)
        diagnostics()->record(*code);
}

void AppStore::setReminderStatus(const QString &status)
{
    if (m_reminderStatus == status)
        return;
    m_reminderStatus = status;
    emit reminderStatusChanged();
}

void AppStore::setReminderStatusKey(const QString &key)
{
    if (m_reminderStatusKey != key) {
        m_reminderStatusKey = key;
        emit reminderStatusKeyChanged();
    }
    setReminderStatus(text(key));
}

void AppStore::setLanguage(AppLanguage language)
{
    if (language == this->language())
        return;
    // Stored first: a language the preferences could not keep would be in effect for this run
    // only and silently gone at the next start. It is taken back instead, and the user told.
    if (!platform::storeKept(*m_platform.preferences, QString::fromLatin1(kLanguagePreference),
                             rawValue(language))) {
        setError(kErrorPreferenceSave, std::nullopt);
        return;
    }
    m_context->setLanguage(language);
    emit languageChanged();
    Localizer::instance().setCurrentLanguage(language);
    setReminderStatus(text(m_reminderStatusKey));
    if (m_errorMessageKey) {
        const QString message = text(*m_errorMessageKey);
        if (message != m_errorMessage) {
            m_errorMessage = message;
            emit errorMessageChanged();
        }
    }
    emit remindersNeedRescheduling();
}

// --- Journal changes --------------------------------------------------------------------------

QCoro::Task<bool> AppStore::save(std::function<void(Journal &)> change)
{
    return saveChange(std::move(change), true);
}

QCoro::Task<bool> AppStore::saveChange(std::function<void(Journal &)> change, bool publishNow)
{
    if (!canSave())
        co_return false;
    // A new change is made on the journal on screen: the one of a failed write is let go.
    m_unsaved.reset();
    // The change is made on a copy: normally the one the save thread made of this journal
    // ahead of time, or one made here when changes come faster than it.
    const std::shared_ptr<const Journal> base = newest();
    std::shared_ptr<Journal> copy = m_spare && m_spareOf == base ? std::exchange(m_spare, nullptr) : share(*base);
    m_spare.reset();
    m_spareOf.reset();
    change(*copy);
    const std::shared_ptr<const Journal> changed = std::move(copy);
    if (publishNow) {
        m_unpublished.reset();
        publish(std::move(changed));
    } else {
        m_unpublished = changed;
    }
    if (!m_waiting)
        m_waiting = std::make_shared<JournalWrite>();
    const QFuture<bool> answer = m_waiting->answer.future();
    if (!m_writing)
        startWrite();
    askSpare();
    QPointer<AppStore> self(this);
    const bool written = co_await answer;
    // A change kept back until written shows now, in the same turn as its caller hears the
    // answer (a screen that goes away once it shows still finishes its work).
    if (written && !publishNow && self && self->m_unpublished == changed) {
        self->m_unpublished.reset();
        self->publish(changed);
    }
    co_return written;
}

void AppStore::startWrite()
{
    m_writing = std::exchange(m_waiting, nullptr);
    m_writing->id = ++m_lastWriteId;
    m_writing->journal = newest();
    const std::shared_ptr<const Journal> journal = m_writing->journal;
    const EncryptedVault vault = *m_vault;
    const quint64 id = m_writing->id;
    // The answer always comes through this thread's event loop, never inside the call that
    // started the write (finishSaves may take it first; the posted one then finds it answered).
    // The store waits for the save thread before it goes, so `this` outlives the posting.
    m_writing->done = QtConcurrent::run(&m_saveThread, [this, vault, journal, id] {
        const Result<void, VaultError> saved = vault.save(*journal);
        const std::optional<VaultError> failure = saved ? std::nullopt : std::optional<VaultError>(saved.error());
        QMetaObject::invokeMethod(this, [this, id, failure] { writeAnswered(id, failure); }, Qt::QueuedConnection);
        return failure;
    });
}

void AppStore::writeAnswered(quint64 id, std::optional<VaultError> failure)
{
    if (!m_writing || m_writing->id != id)
        return;
    const std::shared_ptr<JournalWrite> write = std::exchange(m_writing, nullptr);
    const bool written = !failure;
    if (written) {
        m_written = write->journal;
        m_unsaved.reset();
    } else {
        // The changes made since this write started were made on top of it: they go with it,
        // and the journal is the last one written again. They are kept for a retry until the
        // user has moved on.
        const std::shared_ptr<JournalWrite> since = std::exchange(m_waiting, nullptr);
        const std::shared_ptr<const Journal> unsaved = newest();
        m_unpublished.reset();
        publish(m_written);
        // A journal too large to open again is told as such: the same write would never work. So
        // is a data folder moved away meanwhile: nothing is written until it is back.
        const bool folderMoved = m_platform.files && m_platform.files->dataFolderMoved();
        setError(failure == VaultError::tooLarge ? kErrorVaultTooLarge
                 : folderMoved                   ? kErrorDataFolderMoved
                                                 : kErrorVaultSave,
                 Diagnostics::Code::vaultSaveFailed);
        m_unsaved = unsaved;
        m_unsavedTooLarge = failure == VaultError::tooLarge;
        if (since)
            since->finish(false);
    }
    write->finish(written);
    if (m_waiting && !m_writing)
        startWrite();
    askSpare();
}

void AppStore::finishSaves()
{
    while (m_writing) {
        const std::shared_ptr<JournalWrite> write = m_writing;
        write->done.waitForFinished();
        writeAnswered(write->id, write->done.result());
    }
}

QCoro::Task<bool> AppStore::retryUnsavedChange()
{
    if (!m_unsaved)
        co_return false;
    // Made outside the co_await expression: GCC 12 destroys the captures of a lambda temporary
    // inside one twice.
    QCoro::Task<bool> saving = save([unsaved = *m_unsaved](Journal &journal) { journal = unsaved; });
    co_return co_await std::move(saving);
}

QCoro::Task<bool> AppStore::saveToggledQuickTag(const QString &dayKey, const QString &tag)
{
    return save([dayKey, tag](Journal &journal) { toggleObservationTag(journal, dayKey, tag); });
}

QCoro::Task<bool> AppStore::saveToggledFavorite(bool isFavoriteNow, const QString &tag)
{
    return save([isFavoriteNow, tag](Journal &journal) {
        if (isFavoriteNow)
            journal.favorites.erase(tag);
        else if (journal.favorites.size() < std::size_t(kMaxFavorites))
            journal.favorites.insert(tag);
    });
}

QCoro::Task<bool> AppStore::completeOnboarding(Profile profile, std::optional<QDateTime> lastPeriodStart, QString pin)
{
    // A store that did not open changes nothing, the keychain included.
    if (!canSave())
        co_return false;
    QPointer<AppStore> self(this);
    // A quit waits for all of it: the PIN stored and the journal written, or the PIN put back.
    const KeyringWork working(this);
    if (!pin.isEmpty()) {
        // What was there before onboarding's first PIN, put back should the journal save fail
        // or the user go on without a PIN. Read once: a later try could find an earlier one's.
        if (!m_verifierBeforeOnboarding) {
            const auto previous = co_await m_keys.readPINVerifierAsync();
            if (!self)
                co_return false;
            if (!previous) {
                setError(kErrorOnboardingPin, std::nullopt);
                co_return false;
            }
            m_verifierBeforeOnboarding = *previous;
        }
        const auto verifier = SecureKeys::newVerifier(pin);
        if (!verifier) {
            setError(kErrorOnboardingPin, std::nullopt);
            co_return false;
        }
        const quint64 change = ++m_pinChanges;
        const auto stored = co_await m_keys.writeDataAsync(*verifier, QString::fromLatin1(SecureKeys::kPinVerifierAccount));
        if (!self)
            co_return false;
        if (!stored) {
            if (stored.error().unanswered()) {
                // The keyring may store it once it answers: said so, looked at again, and taken
                // back should the user go on without a PIN.
                m_onboardingPinLeft = true;
                setError(kErrorOnboardingPinUnanswered, std::nullopt);
                detach(lookAgainAtPin(change, *verifier, kErrorOnboardingPinUnanswered));
            } else {
                setError(kErrorOnboardingPin, std::nullopt);
            }
            co_return false;
        }
        m_onboardingPinLeft = true;
        setHasPIN(true);
    } else if (m_onboardingPinLeft || m_strayVerifier) {
        // Without a PIN now, after a try with one that may have left it in force, or over an
        // earlier journal's verifier: it is taken back first (after that write, in the keyring's
        // turn), and onboarding goes on only once the keyring has said so. The new journal never
        // takes over an earlier journal's PIN.
        const bool ownPinLeft = m_onboardingPinLeft;
        const bool takenBack = co_await takeBackOnboardingPin(m_strayVerifier);
        if (!self)
            co_return false;
        if (!takenBack) {
            setError(ownPinLeft ? kErrorOnboardingPinNotRemoved : kErrorOnboardingEarlierPinNotRemoved, std::nullopt);
            co_return false;
        }
    }

    const Calendar calendar;
    const QDate today = calendar.dayOf(now());
    std::function<void(Journal &)> change = [&](Journal &journal) {
        journal.onboarded = true;
        journal.profile = profile;
        if (!lastPeriodStart)
            return;
        const QDate start = calendar.dayOf(*lastPeriodStart);
        for (qint64 i = 0; i < profile.periodLength; ++i) {
            const QDate day = start.addDays(i);
            if (day <= today)
                journal.periodDays.insert(dayKey(day));
        }
    };
    // Published only once written: a failed write leaves onboarding on its last step.
    QCoro::Task<bool> saving = saveChange(std::move(change), false);
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return saved;
    if (saved) {
        m_verifierBeforeOnboarding.reset();
        m_onboardingPinLeft = false;
        // What the keyring holds now is this journal's.
        m_strayVerifier = false;
        co_return true;
    }

    // Not onboarded: the failed journal is onboarding's to try again, whole, never a held
    // quit's, which would write it onboarded without the PIN put back below.
    m_unsaved.reset();
    // A retry without a PIN must not leave the user locked behind the PIN stored above, and a
    // verifier that was there before stays.
    if (m_onboardingPinLeft)
        (void)co_await takeBackOnboardingPin(false);
    co_return false;
}

QCoro::Task<bool> AppStore::takeBackOnboardingPin(bool leaveNone)
{
    QPointer<AppStore> self(this);
    const std::optional<QByteArray> before =
        leaveNone ? std::nullopt : m_verifierBeforeOnboarding.value_or(std::nullopt);
    ++m_pinChanges;
    bool done = false;
    if (before)
        done = bool(co_await m_keys.writeDataAsync(*before, QString::fromLatin1(SecureKeys::kPinVerifierAccount)));
    else
        done = bool(co_await m_keys.removePINVerifierAsync());
    if (!self || !done)
        co_return false;
    m_onboardingPinLeft = false;
    m_verifierBeforeOnboarding.reset();
    if (!before)
        m_strayVerifier = false;
    // An earlier journal's verifier put back guards nothing still.
    setHasPIN(before.has_value() && !m_strayVerifier);
    co_return true;
}

QCoro::Task<> AppStore::lookAgainAtPin(quint64 change, QByteArray written, const char *untoldKey)
{
    QPointer<AppStore> self(this);
    // Each read goes in the keyring's turn after the write, so its answer tells what the write
    // did; one that is not answered either is asked again (each waits its time first).
    for (;;) {
        const auto verifier = co_await m_keys.readPINVerifierAsync();
        if (!self || change != m_pinChanges)
            co_return;
        if (!verifier) {
            if (verifier.error().unanswered())
                continue;
            // The keyring answered with a failure: the next start reads the verifier anyway.
            co_return;
        }
        const bool saved = *verifier == std::optional<QByteArray>(written);
        // An earlier journal's verifier, where the write did not land, guards nothing.
        setHasPIN(verifier->has_value() && (saved || !m_strayVerifier));
        if (!m_errorMessageKey || *m_errorMessageKey == QLatin1String(untoldKey))
            setError(saved ? kErrorPinLateSaved : kErrorPinLateNotSaved, std::nullopt);
        co_return;
    }
}

// --- PIN --------------------------------------------------------------------------------------

QCoro::Task<bool> AppStore::configurePIN(QString pin)
{
    QPointer<AppStore> self(this);
    const KeyringWork working(this);
    const auto verifier = SecureKeys::newVerifier(pin);
    if (!verifier) {
        setError(verifier.error().kind == SecurityError::Kind::invalidPIN ? kErrorConfigurePin : kErrorConfigurePinKeyring,
                 std::nullopt);
        co_return false;
    }
    const quint64 change = ++m_pinChanges;
    const auto stored = co_await m_keys.writeDataAsync(*verifier, QString::fromLatin1(SecureKeys::kPinVerifierAccount));
    if (!self)
        co_return bool(stored);
    if (!stored) {
        if (stored.error().unanswered()) {
            setError(kErrorConfigurePinUnanswered, std::nullopt);
            detach(lookAgainAtPin(change, *verifier, kErrorConfigurePinUnanswered));
        } else {
            setError(kErrorConfigurePinKeyring, std::nullopt);
        }
        co_return false;
    }
    setHasPIN(true);
    co_return true;
}

double AppStore::nowSeconds() const
{
    return double(now().toMSecsSinceEpoch()) / 1000.0;
}

std::optional<QString> AppStore::lockoutRefusal(double nowSeconds)
{
    platform::Preferences &prefs = *m_platform.preferences;
    const QString retryKey = QString::fromLatin1(kPinRetryAfterPreference);
    double retryAfter = prefs.value(retryKey).toDouble();
    // No lock-out the rules start runs longer than this; a later time came from a clock that
    // was ahead. Stored back, so the minute counts from the first look, not from every look.
    const double longest = nowSeconds + kLockoutSeconds;
    if (retryAfter > longest) {
        retryAfter = longest;
        prefs.setValue(retryKey, retryAfter);
        prefs.sync();
    }
    retryAfter = std::max(retryAfter, std::min(m_heldRetryAfter, longest));
    if (retryAfter > nowSeconds)
        return text(QString::fromLatin1(kErrorPinRateLimit));
    return std::nullopt;
}

QString AppStore::unlock(const QString &pin)
{
    const double startedAt = nowSeconds();
    if (auto refusal = lockoutRefusal(startedAt))
        return *refusal;
    const KeyringWork working(this);
    return applyVerification(m_keys.verifyPIN(pin), startedAt);
}

namespace {

QFuture<Result<bool, SecurityError>> matchInBackground(const QString &pin, const std::optional<QByteArray> &verifier)
{
    return QtConcurrent::run([pin, verifier] { return SecureKeys::matchesVerifier(pin, verifier); });
}

} // namespace

QCoro::Task<std::optional<QString>> AppStore::unlockInBackground(QString pin)
{
    if (m_unlocking)
        co_return std::nullopt;
    const double startedAt = nowSeconds();
    if (auto refusal = lockoutRefusal(startedAt))
        co_return *refusal;

    QPointer<AppStore> self(this);
    // A quit waits for the answer: the unlock is never cut short, so never taken for a wrong PIN.
    const KeyringWork working(this);
    setUnlocking(true);
    const auto stored = co_await m_keys.readPINVerifierAsync();
    if (!self)
        co_return std::nullopt;
    std::optional<Result<bool, SecurityError>> verified;
    if (stored) {
        // Only the derivation leaves the main thread. Made outside the co_await expression: GCC 12
        // destroys the captures of a lambda temporary inside one twice.
        QFuture<Result<bool, SecurityError>> derivation = matchInBackground(pin, *stored);
        verified.emplace(co_await derivation);
        if (!self)
            co_return std::nullopt;
    } else {
        verified.emplace(fail(stored.error()));
    }
    m_unlocking = false;
    const QString answer = applyVerification(*verified, startedAt);
    emit unlockingChanged();
    co_return answer;
}

bool AppStore::startUnlock(const QString &pin)
{
    if (m_unlocking)
        return false;
    detach(unlockInBackground(pin), this, [this](const std::optional<QString> &answer) {
        if (answer)
            emit unlockAnswered(*answer);
    });
    return true;
}

QString AppStore::applyVerification(const Result<bool, SecurityError> &verified, double nowSeconds)
{
    platform::Preferences &prefs = *m_platform.preferences;
    const QString failuresKey = QString::fromLatin1(kPinFailuresPreference);
    const QString retryKey = QString::fromLatin1(kPinRetryAfterPreference);
    if (!verified)
        return text(QString::fromLatin1(kErrorPinUnavailable));

    if (*verified) {
        prefs.setValue(failuresKey, qint64(0));
        prefs.setValue(retryKey, 0.0);
        // Counters that stay stored higher only make a later lock-out come sooner.
        prefs.sync();
        m_heldRetryAfter = 0;
        setLocked(false);
        return QString();
    }

    // A count outside what the rules reach (edited, or damaged) is read as the nearest in reach.
    qint64 failures = std::clamp<qint64>(prefs.value(failuresKey).toLongLong(), 0, kMaxPinFailures - 1) + 1;
    prefs.setValue(failuresKey, failures);
    if (failures >= kMaxPinFailures) {
        prefs.setValue(retryKey, nowSeconds + kLockoutSeconds);
        prefs.setValue(failuresKey, qint64(0));
    }
    // A count or a lock-out that could not be stored would be forgotten (by the preferences or at
    // the next start), which would end a lock-out early or never start it: lock out now instead.
    if (!prefs.sync())
        m_heldRetryAfter = nowSeconds + kLockoutSeconds;
    return text(QString::fromLatin1(kErrorPinMismatch));
}

} // namespace vessora::core

#include "moc_AppStore.cpp"
