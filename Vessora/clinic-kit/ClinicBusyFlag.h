#pragma once

// The busy flag of a clinic screen's submit button. A task raises it before its first await
// and holds it to its very end; while it is raised the button is disabled and a second start
// of the same task does nothing, so a double tap (even two taps handled in one turn of the
// event loop) never sends twice or creates two records.
//
//     QCoro::Task<> Screen::submit()
//     {
//         auto hold = m_submitting.tryHold();
//         if (!hold)
//             co_return;          // already running
//         ... co_await ...        // the flag stays raised until `hold` goes
//     }
//
// The hold lowers the flag when it is destroyed, also when the screen (and with it the flag)
// is gone first: it only watches the flag through a guarded pointer.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace vessora::clinic_customer {

class ClinicBusyFlag : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // Keeps the flag raised for as long as it lives; move-only.
    class Hold {
    public:
        Hold(Hold &&other) noexcept : m_flag(std::exchange(other.m_flag, nullptr)) {}
        Hold &operator=(Hold &&other) noexcept;
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
        ~Hold() { release(); }
        // Lowers the flag now instead of at destruction.
        void release();

    private:
        friend class ClinicBusyFlag;
        explicit Hold(ClinicBusyFlag *flag) : m_flag(flag) {}
        QPointer<ClinicBusyFlag> m_flag;
    };

    explicit ClinicBusyFlag(QObject *parent = nullptr) : QObject(parent) {}

    bool busy() const { return m_busy; }
    // Raises the flag and hands out its hold; nothing when the flag is already raised.
    [[nodiscard]] std::optional<Hold> tryHold();

signals:
    void busyChanged();

private:
    void setBusy(bool value);
    bool m_busy = false;
};

// Busy marks by key, for screens whose rows each run their own task (an appointment card's
// actions): a second start for a key that is still running does nothing, while any number of
// other keys run at the same time. Nothing is disabled by it. Like a flag's hold, a key's hold
// may outlive the marks it came from.
class ClinicBusyKeys {
public:
    class Hold {
    public:
        Hold(Hold &&other) noexcept = default;
        Hold &operator=(Hold &&other) noexcept;
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
        ~Hold() { release(); }
        void release();

    private:
        friend class ClinicBusyKeys;
        Hold(std::weak_ptr<QSet<QString>> keys, QString key) : m_keys(std::move(keys)), m_key(std::move(key)) {}
        std::weak_ptr<QSet<QString>> m_keys;
        QString m_key;
    };

    bool busy(const QString &key) const { return m_keys->contains(key); }
    // Marks the key and hands out its hold; nothing when the key is already marked.
    [[nodiscard]] std::optional<Hold> tryHold(const QString &key);

private:
    std::shared_ptr<QSet<QString>> m_keys = std::make_shared<QSet<QString>>();
};

} // namespace vessora::clinic_customer
