#pragma once

// What every screen object of the run needs besides the service it works on: the interface
// language and the clock. The journal store holds the run's one context and keeps its language
// on the store's own (AppStore.language), so a screen object reaches it from the store it is
// given: `context: view.store.context`, or through its store (StoreScreenController).
//
// Confined to the main thread. The language notifies only when it changes.

#include "core/AppLanguage.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vessora::platform {
class Clock;
}

namespace vessora::core {

class AppContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The journal store holds the run's context")
    Q_PROPERTY(vessora::core::AppLanguages::AppLanguage language READ language NOTIFY languageChanged)

public:
    // Without a clock, the system's.
    explicit AppContext(platform::Clock *clock = nullptr, AppLanguage language = kDefaultLanguage,
                        QObject *parent = nullptr);

    AppLanguage language() const { return m_language; }
    void setLanguage(AppLanguage language);

    QDateTime now() const;

signals:
    void languageChanged();

private:
    platform::Clock *m_clock = nullptr;
    AppLanguage m_language = kDefaultLanguage;
};

} // namespace vessora::core
