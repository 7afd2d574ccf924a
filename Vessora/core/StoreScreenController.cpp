/*
 * Binds a screen to its store. setStore() swaps the store's connections and takes the store's
 * context. follow() counts the saves in flight, so that settled() can wait for them.
 */
#include "core/StoreScreenController.h"

#include "core/Detach.h"

#include <QCoro/QCoroSignal>

namespace vessora::core {

StoreScreenController::StoreScreenController(QObject *parent) : ScreenController(parent) {}

void StoreScreenController::setStore(AppStore *store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    // The context is taken without a hook; the refresh() at the end covers it, so retranslate()
    // does not also run.
    useContext(store ? store->context() : nullptr);
    if (store)
        attach(store);
    emit storeChanged();
    refresh();
}

void StoreScreenController::follow(QCoro::Task<bool> save, std::function<void(bool)> answered)
{
    ++m_savesUnderWay;
    detach(std::move(save), this, [this, answered = std::move(answered)](bool saved) {
        answered(saved);
        if (--m_savesUnderWay == 0)
            emit savesSettled();
    });
}

QCoro::Task<> StoreScreenController::settled()
{
    QPointer<StoreScreenController> self(this);
    // Checked again after each wake, since another save may start before savesSettled is heard;
    // the QPointer ends the wait if the screen is destroyed.
    while (self && self->m_savesUnderWay > 0)
        co_await qCoro(self.data(), &StoreScreenController::savesSettled);
}

} // namespace vessora::core

#include "moc_StoreScreenController.cpp"
