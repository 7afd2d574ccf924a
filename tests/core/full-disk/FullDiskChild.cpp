// One save of one of the app's files through its real class over the desktop files, in a process
// whose file-size limit can stand in for a full disk: with a limit, RLIMIT_FSIZE is lowered to it
// just before the save (SIGXFSZ ignored the way the app ignores it), so every write past it fails
// with EFBIG as a write to a full disk fails with ENOSPC. The limit binds root as well.
//
// Usage: core_full_disk_child <root> <what> <size> <limit>
//   what: journal | clinic | queue | draft | preferences | pin; size: about how many bytes of new
//   content; limit: 0 for none.
// Prints "wrote N" for each file write the app asked for (N bytes), "answer ok" or
// "answer failed" for the save itself, and "told <text>" with what the user was told ("told -"
// when nothing). Exits 2 when the set-up itself fails.
#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/SecureKeys.h"
#include "platform/DesktopAppFiles.h"
#include "platform/QuitSignals.h"
#include "platform/SettingsPreferences.h"
#include "reports/ReportConfig.h"
#include "reports/ReportManager.h"
#include "support/FakePlatform.h"

#include "BuildSettings.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

#include <QGuiApplication>

#include <cstdio>
#include <sys/resource.h>

using namespace vessora;

namespace {

// The desktop files, saying what each write was asked to store.
class TellingAppFiles : public platform::DesktopAppFiles {
public:
    using DesktopAppFiles::DesktopAppFiles;
    bool writeAtomic(const QString &path, const QByteArray &data, QString *error = nullptr) override
    {
        std::printf("wrote %lld\n", qint64(data.size()));
        return DesktopAppFiles::writeAtomic(path, data, error);
    }
};

void say(const char *what, const QString &text)
{
    std::printf("%s %s\n", what, qPrintable(text.isEmpty() ? QStringLiteral("-") : text));
    std::fflush(stdout);
}

int failed(const char *what)
{
    std::fprintf(stderr, "full disk child: %s\n", what);
    return 2;
}

bool limitFileSize(qint64 limit)
{
    if (limit <= 0)
        return true;
    platform::QuitSignals::ignoreFileSizeLimit();
    const rlimit r{rlim_t(limit), rlim_t(limit)};
    return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return failed("usage: core_full_disk_child <root> <what> <size> <limit>");
    const QString root = args.at(1);
    const QString what = args.at(2);
    const int size = args.at(3).toInt();
    const qint64 limit = args.at(4).toLongLong();
    const core::AppLanguage language = core::AppLanguage::en;

    testing::FakePlatform fake;
    // One fixed vault key for every run, as the keychain would keep it.
    fake.secrets.items.insert({QString::fromLatin1(core::AppStore::kKeychainService),
                               QString::fromLatin1(core::SecureKeys::kVaultKeyAccount)},
                              QByteArray(32, '\x5a'));
    TellingAppFiles files(root);
    platform::SettingsPreferences preferences(root + QStringLiteral("/settings.ini"));
    platform::Platform facilities = fake.platform();
    facilities.files = &files;
    facilities.preferences = &preferences;

    if (what == QLatin1String("journal")) {
        core::Diagnostics diagnostics(facilities);
        core::AppStore store(facilities, &diagnostics);
        store.setLanguage(language);
        if (!store.ready())
            return failed("the journal does not open");
        if (!limitFileSize(limit))
            return failed("setrlimit");
        const bool saved = QCoro::waitFor(
            store.save([size](core::Journal &journal) { journal.favorites = {QString(size, u'j')}; }));
        say("answer", QLatin1String(saved ? "ok" : "failed"));
        say("told", store.errorMessageText());
        return 0;
    }

    if (what == QLatin1String("clinic")) {
        clinic::ClinicServices services(clinic::ClinicServiceConfig::local(), clinic::ClinicBuildMode::internalMock,
                                        facilities);
        if (!services.storeReady())
            QCoro::waitFor(qCoro(&services, &clinic::ClinicServices::storeReadyChanged));
        if (!QCoro::waitFor(services.repository().currentSession())) {
            // The first run signs in (and so writes the seeded store once more).
            if (!QCoro::waitFor(services.verifyOTP(QStringLiteral("0909123456"),
                                                   QString::fromLatin1(build::kClinicDemoCode), std::nullopt))
                     .has_value())
                return failed("the clinic sign-in failed");
        }
        QString told;
        QObject::connect(&services, &clinic::ClinicServices::changeNotStored, &services,
                         [&told, language](const QString &key) { told = core::localized(key, language); });
        if (!limitFileSize(limit))
            return failed("setrlimit");
        const auto sent = QCoro::waitFor(services.sendMessage(std::nullopt, QString(size, u'c'), false));
        say("answer", QLatin1String(sent.has_value() ? "ok" : "failed"));
        say("told", told);
        return 0;
    }

    if (what == QLatin1String("queue") || what == QLatin1String("draft")) {
        reports::ReportConfig config;
        config.reportEndpoint = QUrl(QStringLiteral("https://reports.example/api/report"));
        config.reportKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
        // Every upload fails (no scripted answer): a sent report goes to the queue.
        reports::ReportManager manager(facilities, config);
        manager.formState()->setFormText(QString(size, u'r'));
        // The toast as it is shown (the test clock's sleeps end at once, and the toast with them).
        QString toast;
        QObject::connect(manager.toasts(), &reports::ReportToasts::toastChanged, &manager, [&toast, &manager] {
            if (manager.toasts()->hasToast())
                toast = manager.toasts()->message();
        });
        if (!limitFileSize(limit))
            return failed("setrlimit");
        bool answered = false;
        if (what == QLatin1String("queue")) {
            QCoro::waitFor(manager.sendReport(language));
            answered = manager.formText().isEmpty(); // the form is emptied once the report is kept
        } else {
            manager.saveDraft(language);
            answered = toast == core::localized(QString::fromLatin1(reports::ReportToasts::kDraftSaved), language);
        }
        say("answer", QLatin1String(answered ? "ok" : "failed"));
        say("told", toast);
        return 0;
    }

    if (what == QLatin1String("preferences")) {
        preferences.setValue(QStringLiteral("app-language"), QStringLiteral("en"));
        preferences.setValue(QStringLiteral("lumae.symptom_quiz.latest_record.v1"), QString(size, u'p'));
        if (!limitFileSize(limit))
            return failed("setrlimit");
        say("answer", QLatin1String(preferences.sync() ? "ok" : "failed"));
        return 0;
    }

    if (what == QLatin1String("pin")) {
        // A wrong PIN whose count cannot be stored, then the right one at once. The PIN guards a
        // journal on disk.
        {
            core::AppStore first(facilities);
            if (!QCoro::waitFor(first.save([](core::Journal &) {})))
                return failed("the journal could not be written");
        }
        core::SecureKeys keys(fake.secrets, QString::fromLatin1(core::AppStore::kKeychainService));
        if (!keys.setPIN(QStringLiteral("135790")))
            return failed("the PIN could not be set");
        core::AppStore store(facilities);
        store.setLanguage(language);
        if (!store.locked())
            return failed("the store did not start locked");
        // A large value waits to be stored with the counters: their write goes past the limit.
        preferences.setValue(QStringLiteral("lumae.symptom_quiz.latest_record.v1"), QString(size, u'p'));
        if (!limitFileSize(limit))
            return failed("setrlimit");
        say("told", store.unlock(QStringLiteral("000000")));
        say("told", store.unlock(QStringLiteral("135790")));
        say("answer", QLatin1String(store.locked() ? "failed" : "ok"));
        return 0;
    }
    return failed("unknown file");
}
