#pragma once

#include "support/FakePlatform.h"

#include <QObject>

#include <QCoro/QCoroSignal>

namespace vessora::testing {

// A notification centre whose additions wait until the test lets them through, and which can
// refuse one identifier; otherwise it behaves as the in-memory double.
class HeldNotificationCenter : public QObject, public FakeNotificationCenter {
    Q_OBJECT
public:
    QCoro::Task<bool> add(NotificationRequest request, QString *errorText = nullptr) override
    {
        if (hold) {
            ++waiting;
            co_await qCoro(this, &HeldNotificationCenter::released);
            --waiting;
        }
        if (request.id == failId) {
            added.append(request);
            if (errorText)
                *errorText = QStringLiteral("refused");
            co_return false;
        }
        co_return co_await FakeNotificationCenter::add(request, errorText);
    }
    // Lets every waiting addition through.
    void releaseAll() { emit released(); }

    bool hold = false;
    int waiting = 0;
    QString failId;

signals:
    void released();
};

} // namespace vessora::testing
