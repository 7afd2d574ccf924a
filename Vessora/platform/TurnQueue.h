#pragma once

// Turns at one resource for the coroutines of the main thread, first come first served.
//
//     const TurnQueue::Turn turn = co_await m_turns.take();
//     if (!self || !turn)
//         co_return false; // the owner went while this caller waited
//     ... work on the resource, across any number of co_awaits ...
//     // the turn passes to the next caller when `turn` goes
//
// A caller that finds the resource free has its turn at once. Otherwise it waits, and when the
// turn before it ends, the next caller in line is resumed from the event loop: once, never
// inside the step that ended the turn, and with the turn already its own, so nobody who came
// later takes it first. (A queued signal instead would resume a waiter once per emission: two
// turns ending before it runs resume it twice, the second time into a freed frame.) When the
// queue goes, every caller still in line is resumed, from the event loop, with an empty turn.

#include <QtGlobal>

#include <coroutine>
#include <deque>
#include <memory>

namespace vessora::platform {

class TurnQueue {
    struct Waiter;
    struct State {
        bool held = false;
        bool closed = false;
        std::deque<Waiter *> waiting;
    };
    struct Waiter {
        std::shared_ptr<State> state;
        std::coroutine_handle<> handle;
        bool granted = false;
    };

public:
    // A caller's turn; empty when the queue went before the caller's turn came. Ends when it
    // goes, or at end().
    class Turn {
    public:
        Turn() = default;
        Turn(Turn &&other) noexcept : m_state(std::move(other.m_state)) {}
        Turn &operator=(Turn &&other) noexcept;
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        ~Turn() { end(); }

        explicit operator bool() const { return m_state != nullptr; }
        // Hands the turn to the next caller in line (nothing for an empty turn).
        void end();

    private:
        friend class TurnQueue;
        explicit Turn(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };

    class Awaiter {
    public:
        bool await_ready();
        void await_suspend(std::coroutine_handle<> handle);
        Turn await_resume();

    private:
        friend class TurnQueue;
        explicit Awaiter(std::shared_ptr<State> state) { m_waiter.state = std::move(state); }
        Waiter m_waiter;
    };

    TurnQueue() = default;
    ~TurnQueue();
    TurnQueue(const TurnQueue &) = delete;
    TurnQueue &operator=(const TurnQueue &) = delete;

    // Awaits the caller's turn.
    [[nodiscard]] Awaiter take() { return Awaiter(m_state); }
    // Whether a turn is under way or handed on (a new caller would wait).
    bool busy() const { return m_state->held; }
    // Callers waiting for their turn.
    qsizetype waiting() const { return qsizetype(m_state->waiting.size()); }

private:
    // Resumes a waiting caller from the event loop.
    static void resumeLater(std::coroutine_handle<> handle);

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace vessora::platform
