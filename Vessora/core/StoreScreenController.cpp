#include "core/StoreScreenController.h"

#include "platform/Clock.h"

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

} // namespace vessora::core

#include "moc_StoreScreenController.cpp"
