#include "core/StoreScreenController.h"

#include "platform/Clock.h"

#include <QCoro/QCoroSignal>

namespace vessora::core {

StoreScreenController::StoreScreenController(QObject *parent) : QObject(parent) {}

void StoreScreenController::setStore(AppStore *store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (store) {
        connect(store, &AppStore::languageChanged, this, &StoreScreenController::retranslate);
        attach(store);
    }
    emit storeChanged();
    refresh();
}

AppLanguage StoreScreenController::language() const
{
    return m_store ? m_store->language() : kDefaultLanguage;
}

QDateTime StoreScreenController::now() const
{
    if (m_store && m_store->platform().clock)
        return m_store->platform().clock->now();
    return QDateTime::currentDateTime();
}

void StoreScreenController::follow(QCoro::Task<bool> save, std::function<void(bool)> answered)
{
    ++m_savesUnderWay;
    QCoro::connect(std::move(save), this, [this, answered = std::move(answered)](bool saved) {
        answered(saved);
        if (--m_savesUnderWay == 0)
            emit savesSettled();
    });
}

QCoro::Task<> StoreScreenController::settled()
{
    QPointer<StoreScreenController> self(this);
    while (self && self->m_savesUnderWay > 0)
        co_await qCoro(self.data(), &StoreScreenController::savesSettled);
}

} // namespace vessora::core

#include "moc_StoreScreenController.cpp"
