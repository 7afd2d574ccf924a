#include "core/AppStore.h"

#include "core/JournalReminders.h"

#include "platform/AppFiles.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

#include <QPointer>

#include <cmath>

namespace vessora::core {

const char *const AppStore::kErrorVaultOpen = QT_TRID_NOOP("error.vault_open");
const char *const AppStore::kErrorVaultSave = QT_TRID_NOOP("error.vault_save");
const char *const AppStore::kErrorOnboardingPin = QT_TRID_NOOP("error.onboarding_pin");
const char *const AppStore::kErrorConfigurePin = QT_TRID_NOOP("error.configure_pin");
const char *const AppStore::kErrorPinRateLimit = QT_TRID_NOOP("error.pin_rate_limit");
const char *const AppStore::kErrorPinUnavailable = QT_TRID_NOOP("error.pin_unavailable");
const char *const AppStore::kErrorPinMismatch = QT_TRID_NOOP("error.pin_mismatch");
const char *const AppStore::kReminderStatusDefault = QT_TRID_NOOP("reminder.status_default");

AppStore::AppStore(const platform::Platform &platform, Diagnostics *diagnostics, QObject *parent)
    : QObject(parent)
    , platform_(platform)
    , diagnostics_(diagnostics)
    , keys_(*platform.secrets, QString::fromLatin1(kKeychainService))
{
    // Start values.
    selectedDate_ = now();
    reminderStatusKey_ = QString::fromLatin1(kReminderStatusDefault);

    // Exactly "en" gives English; anything else, or nothing, Vietnamese.
    const QVariant stored = platform_.preferences->value(QString::fromLatin1(kLanguagePreference));
    language_ = stored.toString() == QLatin1String("en") ? AppLanguage::en : AppLanguage::vi;
    Localizer::instance().setCurrentLanguage(language_);
    reminderStatus_ = text(reminderStatusKey_);
    reminders_ = new JournalReminders(platform_.notifications, platform_.clock, diagnostics_, this);
    connect(this, &AppStore::remindersNeedRescheduling, this, [this] { startScheduleReminders(false); });

    open();
}

QCoro::Task<> AppStore::scheduleReminders(bool requestAuthorization)
{
    QPointer<AppStore> self(this);
    const std::optional<QString> status = co_await reminders_->schedule(
        ReminderSettings::fromProfile(journal_.profile), language_, [this] { return journal_; }, requestAuthorization);
    if (self && status)
        setReminderStatusKey(*status);
}

void AppStore::startScheduleReminders(bool requestAuthorization)
{
    QCoro::connect(scheduleReminders(requestAuthorization), this, [] {});
}

void AppStore::open()
{
    platform::AppFiles &files = *platform_.files;
    const QString path = EncryptedVault::journalPath(files);
    const bool fileExists = files.exists(path);

    // A new key is made only while there is no journal file.
    auto key = keys_.vaultKey(fileExists);
    if (!key) {
        failOpen();
        return;
    }
    EncryptedVault vault(files, path, *key);

    Journal journal;
    if (files.exists(path)) {
        auto loaded = vault.load();
        if (!loaded) {
            failOpen();
            return;
        }
        journal = std::move(loaded).value();
    }
    setJournal(journal);
    vault_.emplace(vault);
    emit vaultChanged();

    auto verifier = keys_.readData(QString::fromLatin1(SecureKeys::kPinVerifierAccount));
    if (!verifier) {
        failOpen();
        return;
    }
    setHasPIN(verifier->has_value());
    setLocked(hasPIN_);
    setReady(true);
}

void AppStore::failOpen()
{
    // Nothing is written, deleted or replaced; the next launch tries again.
    setError(kErrorVaultOpen, Diagnostics::Code::vaultOpenFailed);
}

Diagnostics *AppStore::diagnostics() const
{
    return diagnostics_ ? diagnostics_ : Diagnostics::shared();
}

QDateTime AppStore::now() const
{
    return platform_.clock ? platform_.clock->now() : QDateTime::currentDateTime();
}

QString AppStore::text(const QString &key) const
{
    return localized(key, language_);
}

// --- Fields -----------------------------------------------------------------------------------

void AppStore::setJournal(const Journal &journal)
{
    if (journal == journal_)
        return;
    const bool wasOnboarded = journal_.onboarded;
    journal_ = journal;
    emit journalChanged();
    if (wasOnboarded != journal_.onboarded)
        emit onboardedChanged();
}

void AppStore::setReady(bool ready)
{
    if (ready_ == ready)
        return;
    ready_ = ready;
    emit readyChanged();
}

void AppStore::setHasPIN(bool hasPIN)
{
    if (hasPIN_ == hasPIN)
        return;
    hasPIN_ = hasPIN;
    emit hasPINChanged();
}

void AppStore::setLocked(bool locked)
{
    if (locked_ == locked)
        return;
    locked_ = locked;
    emit lockedChanged();
}

void AppStore::setErrorMessage(const std::optional<QString> &message)
{
    if (message != errorMessage_) {
        errorMessage_ = message;
        emit errorMessageChanged();
    }
    if (!message)
        setErrorMessageKey(std::nullopt);
}

void AppStore::setErrorMessageText(const QString &message)
{
    setErrorMessage(message.isEmpty() ? std::nullopt : std::optional<QString>(message));
}

void AppStore::setErrorMessageKey(const std::optional<QString> &key)
{
    if (key == errorMessageKey_)
        return;
    errorMessageKey_ = key;
    emit errorMessageKeyChanged();
}

void AppStore::setError(const char *key, std::optional<Diagnostics::Code> code)
{
    const QString k = QString::fromLatin1(key);
    setErrorMessageKey(k);
    setErrorMessage(text(k));
    if (code)
        diagnostics()->record(*code);
}

void AppStore::setSelectedDate(const QDateTime &date)
{
    if (date == selectedDate_)
        return;
    selectedDate_ = date;
    emit selectedDateChanged();
}

void AppStore::setShowLog(bool show)
{
    if (showLog_ == show)
        return;
    showLog_ = show;
    emit showLogChanged();
}

void AppStore::setShowPeriod(bool show)
{
    if (showPeriod_ == show)
        return;
    showPeriod_ = show;
    emit showPeriodChanged();
}

void AppStore::setReminderStatus(const QString &status)
{
    if (reminderStatus_ == status)
        return;
    reminderStatus_ = status;
    emit reminderStatusChanged();
}

void AppStore::setReminderStatusKey(const QString &key)
{
    if (reminderStatusKey_ != key) {
        reminderStatusKey_ = key;
        emit reminderStatusKeyChanged();
    }
    setReminderStatus(text(key));
}

void AppStore::setLanguage(AppLanguage language)
{
    if (language == language_)
        return;
    language_ = language;
    emit languageChanged();
    platform_.preferences->setValue(QString::fromLatin1(kLanguagePreference), rawValue(language));
    Localizer::instance().setCurrentLanguage(language);
    setReminderStatus(text(reminderStatusKey_));
    if (errorMessageKey_) {
        const QString message = text(*errorMessageKey_);
        if (message != errorMessage_) {
            errorMessage_ = message;
            emit errorMessageChanged();
        }
    }
    emit remindersNeedRescheduling();
}

void AppStore::setLanguageRaw(const QString &raw)
{
    if (const auto language = appLanguageFromRaw(raw))
        setLanguage(*language);
}

// --- Journal changes --------------------------------------------------------------------------

bool AppStore::save(const std::function<void(Journal &)> &change)
{
    if (!ready_ || !vault_)
        return false;
    Journal copy = journal_;
    change(copy);
    if (!vault_->save(copy)) {
        setError(kErrorVaultSave, Diagnostics::Code::vaultSaveFailed);
        return false;
    }
    setJournal(copy);
    return true;
}

bool AppStore::saveToggledQuickTag(const QString &dayKey, const QString &tag)
{
    return save([&](Journal &journal) { toggleObservationTag(journal, dayKey, tag); });
}

bool AppStore::saveToggledFavorite(bool isFavoriteNow, const QString &tag)
{
    return save([&](Journal &journal) {
        if (isFavoriteNow)
            journal.favorites.erase(tag);
        else if (journal.favorites.size() < std::size_t(kMaxFavorites))
            journal.favorites.insert(tag);
    });
}

bool AppStore::completeOnboarding(const Profile &profile, const std::optional<QDateTime> &lastPeriodStart,
                                  const QString &pin)
{
    bool storedPIN = false;
    if (!pin.isEmpty()) {
        if (!keys_.setPIN(pin)) {
            setError(kErrorOnboardingPin, std::nullopt);
            return false;
        }
        storedPIN = true;
        setHasPIN(true);
    }

    const Calendar calendar;
    const QDate today = calendar.dayOf(now());
    const bool saved = save([&](Journal &journal) {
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
    });

    if (!saved && storedPIN) {
        // The journal was not onboarded: a retry without a PIN must not leave the user locked
        // behind the PIN stored above. (It replaced any earlier verifier, so none is left.)
        if (keys_.removePINVerifier())
            setHasPIN(false);
    }
    return saved;
}

// --- PIN --------------------------------------------------------------------------------------

bool AppStore::configurePIN(const QString &pin)
{
    if (!keys_.setPIN(pin)) {
        setError(kErrorConfigurePin, std::nullopt);
        return false;
    }
    setHasPIN(true);
    return true;
}

QString AppStore::unlock(const QString &pin)
{
    platform::Preferences &prefs = *platform_.preferences;
    const QString failuresKey = QString::fromLatin1(kPinFailuresPreference);
    const QString retryKey = QString::fromLatin1(kPinRetryAfterPreference);

    const double retryAfter = prefs.value(retryKey).toDouble();
    const double nowSeconds = double(now().toMSecsSinceEpoch()) / 1000.0;
    if (retryAfter > nowSeconds)
        return text(QString::fromLatin1(kErrorPinRateLimit));

    const auto verified = keys_.verifyPIN(pin);
    if (!verified)
        return text(QString::fromLatin1(kErrorPinUnavailable));

    if (*verified) {
        prefs.setValue(failuresKey, qint64(0));
        prefs.setValue(retryKey, 0.0);
        prefs.sync();
        setLocked(false);
        return QString();
    }

    qint64 failures = prefs.value(failuresKey).toLongLong() + 1;
    prefs.setValue(failuresKey, failures);
    if (failures >= kMaxPinFailures) {
        prefs.setValue(retryKey, nowSeconds + kLockoutSeconds);
        prefs.setValue(failuresKey, qint64(0));
    }
    prefs.sync();
    return text(QString::fromLatin1(kErrorPinMismatch));
}

} // namespace vessora::core
