#include "platform/TurnQueue.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vessora::platform {

TurnQueue::Turn &TurnQueue::Turn::operator=(Turn &&other) noexcept
{
    if (this != &other) {
        end();
        m_state = std::move(other.m_state);
    }
    return *this;
}

void TurnQueue::Turn::end()
{
    if (!m_state)
        return;
    const std::shared_ptr<State> state = std::move(m_state);
    if (state->waiting.empty()) {
        state->held = false;
        return;
    }
    // The turn is the next caller's from now on: `held` stays set, so nobody who comes before
    // it runs again can take it.
    Waiter *next = state->waiting.front();
    state->waiting.pop_front();
    next->granted = true;
    resumeLater(next->handle);
}

bool TurnQueue::Awaiter::await_ready()
{
    State &state = *m_waiter.state;
    if (state.closed)
        return true; // an empty turn
    if (state.held)
        return false;
    state.held = true;
    m_waiter.granted = true;
    return true;
}

void TurnQueue::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    // The awaiter lives in the waiting coroutine's frame, which stays until it is resumed.
    m_waiter.handle = handle;
    m_waiter.state->waiting.push_back(&m_waiter);
}

TurnQueue::Turn TurnQueue::Awaiter::await_resume()
{
    return m_waiter.granted ? Turn(m_waiter.state) : Turn();
}

TurnQueue::~TurnQueue()
{
    m_state->closed = true;
    std::deque<Waiter *> waiting;
    waiting.swap(m_state->waiting);
    for (Waiter *waiter : waiting)
        resumeLater(waiter->handle);
}

void TurnQueue::resumeLater(std::coroutine_handle<> handle)
{
    // The application object outlives every owner of a queue, so the call is never dropped
    // for its context's sake, and each handle is posted exactly once.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

} // namespace vessora::platform
