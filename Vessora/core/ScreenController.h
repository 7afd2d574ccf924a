#pragma once

// The base of every screen object: the run's context (the interface language the screen writes
// its texts and dates in, and the clock) and the one rule for derived values. Two bases build
// on it: StoreScreenController for the screens of the journal store, which takes the context
// from its store, and the clinic screens' base, whose view hands in the store's context:
//
//     ClinicBookingController { clinic: view.clinic; context: view.store.context }
//
// A subclass recomputes what it shows in refresh(); retranslate() runs after every change of the
// context's language, and after a change of the context itself (by default the same as refresh()).
//
// Confined to the main thread. assign() is the one way a derived value notifies only on change.
// Subclasses in other QML modules name their base in full (`public vessora::core::...`): Qt
// 6.4's type registrar only finds a base of another module by its full name.

#include "core/AppContext.h"
#include "core/AppLanguage.h"
#include "core/Detach.h" // screens start their loads and saves with detach()

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace vessora::core {

class ScreenController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(vessora::core::AppContext *context READ context WRITE setContext NOTIFY contextChanged)

public:
    explicit ScreenController(QObject *parent = nullptr);

    AppContext *context() const { return m_context.data(); }
    // A new context: retranslate() follows.
    void setContext(AppContext *context);

signals:
    void contextChanged();

protected:
    // The context's language, the default language without a context.
    AppLanguage language() const;
    // The context's clock, the system clock without a context.
    QDateTime now() const;

    // Recompute the derived values.
    virtual void refresh() {}
    // The language changed.
    virtual void retranslate() { refresh(); }

    // Takes `context` (and follows its language) without any hook running; emits contextChanged
    // when it is another one. For a subclass whose service brings the context along.
    bool useContext(AppContext *context);

    // Stores `value` in `field` and emits `changed` only when they differ.
    template<class Owner, class T, class V>
    bool assign(T &field, V &&value, void (Owner::*changed)())
    {
        if (field == value)
            return false;
        field = std::forward<V>(value);
        emit(static_cast<Owner *>(this)->*changed)();
        return true;
    }

private:
    QPointer<AppContext> m_context;
};

} // namespace vessora::core
