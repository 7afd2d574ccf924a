#pragma once

// Starting a coroutine that nobody waits for.
//
//     detach(loadSlots());                                   // runs to its end on its own
//     detach(store->save(change), this, [this](bool saved) { ... });
//
// The task runs to its end whatever happens to whoever started it. With a context, `answered`
// gets the task's answer on the main thread, and only while the context still exists then; a
// coroutine that touches its own object checks it (a QPointer) again after every co_await.

#include <QObject>

#include <QCoro/QCoroTask>

#include <utility>

namespace vessora::core {

template<class T>
void detach(QCoro::Task<T> &&task)
{
    // A task let go before its end finishes on its own and frees itself then.
    QCoro::Task<T> released(std::move(task));
    Q_UNUSED(released);
}

template<class T, class Answered>
void detach(QCoro::Task<T> &&task, QObject *context, Answered answered)
{
    QCoro::connect(std::move(task), context, std::move(answered));
}

} // namespace vessora::core
