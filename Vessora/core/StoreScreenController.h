#pragma once

// What every screen object bound to the journal store shares, over the screen base: the store it
// reads and writes, whose context (language and clock) it takes. The view sets the store from its
// required property:
//
//     TodayController { store: view.store }
//
// A subclass hears about the store through three hooks: attach() once per store, to connect the
// store's signals it follows (they are cut when the store changes); refresh() after every change
// of the store, once the store is in place and storeChanged was emitted; retranslate() after each
// language change of the store (by default the same as refresh()).
//
// Saves answer later (the store writes on its own thread): a subclass starts one with follow(),
// which runs its follow-up with the answer while the screen is still there; settled() waits for
// every save the screen started.
//
// Confined to the main thread. Subclasses name this base in full
// (`public vessora::core::StoreScreenController`): Qt 6.4's type registrar only finds a base of
// another QML module by its full name, and without it qmllint sees no `store` property.

#include "core/AppStore.h"
#include "core/ScreenController.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>

namespace vessora::core {

class StoreScreenController : public vessora::core::ScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(vessora::core::AppStore *store READ store WRITE setStore NOTIFY storeChanged)

public:
    explicit StoreScreenController(QObject *parent = nullptr);

    AppStore *store() const { return m_store.data(); }
    void setStore(AppStore *store);

    // Saves this screen started whose follow-up has not yet run.
    int savesUnderWay() const { return m_savesUnderWay; }
    // Ends once no save this screen started is under way (at once when none is).
    QCoro::Task<> settled();

signals:
    void storeChanged();
    // The last save under way has answered and its follow-up has run.
    void savesSettled();

protected:
    // Connect the signals of `store` the screen follows; called with each new store.
    virtual void attach(AppStore *store) { Q_UNUSED(store); }

    // Starts following a save: `answered` runs with its answer on the main thread, unless this
    // screen is gone by then.
    void follow(QCoro::Task<bool> save, std::function<void(bool)> answered);

private:
    QPointer<AppStore> m_store;
    int m_savesUnderWay = 0;
};

} // namespace vessora::core
