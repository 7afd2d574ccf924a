// Turns at one resource: first come first served, each waiter resumed once from the event loop
// (also when a second turn is taken and ended before it runs), nobody overtaking a turn handed
// on, and an empty turn for those still waiting when the queue goes.
#include "platform/TurnQueue.h"

#include <QTest>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <utility>

using vessora::platform::TurnQueue;

namespace {

// What a caller does with the resource, finished when the test opens it (at once, inline).
struct Gate {
    // Awaited through a small awaiter of its own: the compiler may copy what it awaits.
    struct Awaiter {
        Gate *gate;
        bool await_ready() const { return gate->opened; }
        void await_suspend(std::coroutine_handle<> handle) { gate->waiting = handle; }
        void await_resume() const {}
    };
    Awaiter operator co_await() { return Awaiter{this}; }
    void open()
    {
        opened = true;
        if (auto handle = std::exchange(waiting, {}))
            handle.resume();
    }
    bool opened = false;
    std::coroutine_handle<> waiting;
};

struct Caller {
    explicit Caller(QString n) : name(std::move(n)) {}
    QString name;
    Gate work;
    int resumed = 0; // times its wait for a turn ended
    bool hadTurn = false;
    bool done = false;
};

QCoro::Task<> use(TurnQueue &queue, Caller &caller, QStringList &order)
{
    const TurnQueue::Turn turn = co_await queue.take();
    ++caller.resumed;
    caller.hadTurn = bool(turn);
    order.append(caller.name);
    co_await caller.work;
    caller.done = true;
}

} // namespace

TEST(TurnQueueTest, TurnsGoInOrderAndNobodyOvertakesATurnHandedOn)
{
    TurnQueue queue;
    QStringList order;
    Caller first{QStringLiteral("first")}, second{QStringLiteral("second")}, third{QStringLiteral("third")},
        late{QStringLiteral("late")};
    auto a = use(queue, first, order);
    EXPECT_EQ(order, QStringList{QStringLiteral("first")}) << "a free resource is taken at once";
    auto b = use(queue, second, order);
    auto c = use(queue, third, order);
    EXPECT_EQ(queue.waiting(), 2);

    first.work.open();
    EXPECT_EQ(second.resumed, 0) << "resumed from the event loop, not inside the step that ended the turn";
    // The turn is the second's already: a newcomer waits behind the others.
    EXPECT_TRUE(queue.busy());
    auto d = use(queue, late, order);
    EXPECT_EQ(queue.waiting(), 2);
    for (Caller *caller : {&second, &third, &late}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return caller->resumed == 1; }, 5000)) << caller->name.toStdString();
        caller->work.open();
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third"),
                                  QStringLiteral("late")}));
    for (const Caller *caller : {&first, &second, &third, &late}) {
        EXPECT_EQ(caller->resumed, 1) << caller->name.toStdString();
        EXPECT_TRUE(caller->hadTurn && caller->done) << caller->name.toStdString();
    }
    EXPECT_FALSE(queue.busy());
}

TEST(TurnQueueTest, ATurnTakenAndEndedBeforeAWaiterRunsDoesNotResumeItAgain)
{
    // The queue of signals it replaces: a turn ends (the waiter's resumption is posted), and
    // before that comes, a caller with nothing to do takes a turn and ends it (a second
    // resumption of the same waiter, into its freed frame).
    TurnQueue queue;
    QStringList order;
    Caller first{QStringLiteral("first")}, waiter{QStringLiteral("waiter")}, quick{QStringLiteral("quick")};
    quick.work.opened = true;
    auto a = use(queue, first, order);
    auto b = use(queue, waiter, order);
    first.work.open();
    auto c = use(queue, quick, order);
    EXPECT_FALSE(quick.done) << "it waits behind the waiter";
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiter.resumed == 1; }, 5000));
    waiter.work.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return quick.done; }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(waiter.resumed, 1);
    EXPECT_EQ(quick.resumed, 1);
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("waiter"), QStringLiteral("quick")}));
}

TEST(TurnQueueTest, CallersStillWaitingWhenTheQueueGoesGetAnEmptyTurn)
{
    QStringList order;
    Caller first{QStringLiteral("first")}, waiter{QStringLiteral("waiter")};
    waiter.work.opened = true;
    auto queue = std::make_unique<TurnQueue>();
    auto a = use(*queue, first, order);
    auto b = use(*queue, waiter, order);
    queue.reset();
    EXPECT_EQ(waiter.resumed, 0) << "resumed from the event loop, not inside the queue's end";
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiter.done; }, 5000));
    EXPECT_FALSE(waiter.hadTurn);
    // The turn held when the queue went ends harmlessly.
    first.work.open();
    EXPECT_TRUE(first.done && first.hadTurn);
    EXPECT_EQ(waiter.resumed, 1);
}
