// Qt Quick Tests of the quiz, result and package screens: `fixture` builds a journal store over
// the platform doubles (language, a stored quiz record) and reads the stored preference back.
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "packages/SymptomQuizEvaluation.h"
#include "packages/SymptomQuizStore.h"
#include "platform/Appearance.h"
#include "support/StoreDevice.h"
#include "support/QuickTestSetup.h"

#include <QJsonDocument>
#include <QQmlEngine>
#include <QTimeZone>

#include <memory>
#include <vector>

using namespace vessora;

class PackagesFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("en"); savedRedFlag (true: a stored record with a red flag); onboarded.
    Q_INVOKABLE vessora::core::AppStore *makeStore(const QVariantMap &options)
    {
        auto device = std::make_unique<testing::StoreDevice>();
        device->setLanguage(options.value(QStringLiteral("language"), QStringLiteral("en")));
        device->fake.clock.current = QDateTime(QDate(2026, 12, 14), QTime(9, 0), QTimeZone::utc());
        if (options.value(QStringLiteral("savedRedFlag")).toBool()) {
            packages::SymptomQuizSubmission s = packages::defaultSubmission();
            s.redFlags = {packages::QuizRedFlag::feverOrChills};
            packages::storeLatestSymptomQuizRecord(
                device->fake.preferences, {s, packages::evaluateSymptomQuiz(s, device->fake.clock.current)});
        }
        core::AppStore *store = device->open();
        m_devices.push_back(std::move(device));
        return store;
    }
    // The stored quiz record of the last store as JSON text ("" when none).
    Q_INVOKABLE QString storedRecord() const
    {
        if (m_devices.empty())
            return {};
        const QVariant value =
            m_devices.back()->fake.preferences.value(QString::fromLatin1(packages::kLatestRecordPreference));
        return value.isValid() ? QString::fromUtf8(value.toByteArray()) : QString();
    }
    Q_INVOKABLE void setReduceMotion(bool on) { platform::Appearance::instance()->setReduceMotion(on); }
    void reset() { m_devices.clear(); }

private:
    std::vector<std::unique_ptr<testing::StoreDevice>> m_devices;
};

VESSORA_QUICK_TEST_MAIN(packages_qml, PackagesFixture)

#include "setup.moc"
