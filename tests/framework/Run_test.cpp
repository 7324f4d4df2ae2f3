/*
 * Tests the callback type QX::Run and the ERunner functions that call it and turn exceptions into
 * a result. A Run holds an ordered list of targets that can be added, removed and compared, and
 * removal depends on what counts as the same target, so equality is tested in detail first.
 * Calling an empty Run throws, and ERunner reports that like an exception from a target. Recorder
 * and the free functions serve as targets that note their calls.
 */
#include "framework/Run.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ERunner.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

struct Recorder {
    void First(int value) { calls.push_back("first " + std::to_string(value)); }
    void Second(int value) { calls.push_back("second " + std::to_string(value)); }
    void Peek(int value) const { peeks += value; }
    void Throw(int) { throw std::runtime_error("target failed"); }
    std::vector<std::string> calls;
    // Mutable so that the const method Peek can still leave a trace.
    mutable int peeks = 0;
};

// A free function has no object to record into, so its calls land here, and a test that reads them
// clears the list first.
std::vector<std::string> g_FreeCalls;
void FreeFunction(int value) { g_FreeCalls.push_back("free " + std::to_string(value)); }
void OtherFreeFunction(int) {}

TEST(RunTest, SameMethodOnSameObjectIsEqual) {
    Recorder a, b;
    int captured = 0;
    auto lambda = [&captured](int v) { captured = v; };
    // Wrapped once and then copied in the table, in contrast to the two separate wraps of the same
    // lambda.
    QX::Run<int> copied(lambda);
    struct Case {
        const char* name;
        QX::Run<int> left, right;
        bool equal;
    };
    // Methods compare by object and method, free functions by address. A capturing lambda offers
    // nothing to compare, so two wraps of it differ while copies of one wrap are equal. With a
    // CallbackKey the key alone decides: {&a, 1} matches although the lambdas differ, and another
    // tag makes the same lambda a different target.
    const std::vector<Case> cases = {
        {"same method, same object", {&a, &Recorder::First}, {&a, &Recorder::First}, true},
        {"same method, other object", {&a, &Recorder::First}, {&b, &Recorder::First}, false},
        {"other method, same object", {&a, &Recorder::First}, {&a, &Recorder::Second}, false},
        {"const method",
         {static_cast<const Recorder*>(&a), &Recorder::Peek},
         {static_cast<const Recorder*>(&a), &Recorder::Peek},
         true},
        {"same free function", {&FreeFunction}, {&FreeFunction}, true},
        {"other free function", {&FreeFunction}, {&OtherFreeFunction}, false},
        {"copies of one lambda", copied, copied, true},
        {"two wraps of one capturing lambda", QX::Run<int>(lambda), QX::Run<int>(lambda), false},
        {"two plain lambdas", QX::Run<int>([](int) {}), QX::Run<int>(+[](int) {}), false},
        {"same key", {CallbackKey{&a, 1}, lambda}, {CallbackKey{&a, 1}, [](int) {}}, true},
        {"other tag", {CallbackKey{&a, 1}, lambda}, {CallbackKey{&a, 2}, lambda}, false},
        {"empty and empty", {}, nullptr, true},
        {"empty and a target", {}, {&a, &Recorder::First}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.name;
}

struct DerivedRecorder : Recorder {
    void Own(int) {}
};

TEST(RunTest, BaseMethodOnADerivedObjectIsTheSameTarget) {
    DerivedRecorder derived;
    QX::Run<int> viaDerived(&derived, &Recorder::First);
    // The object is a Recorder pointer here and a DerivedRecorder pointer above. Both must compare
    // equal, or a callback added through one type could not be removed through the other.
    QX::Run<int> viaBase(static_cast<Recorder*>(&derived), &Recorder::First);
    EXPECT_EQ(viaDerived, viaBase);
    EXPECT_FALSE(viaDerived == QX::Run<int>(&derived, &DerivedRecorder::Own));
    viaDerived(3);
    EXPECT_EQ(derived.calls, std::vector<std::string>{"first 3"});
}

TEST(RunTest, CombinedTargetsRunInOrderAndRemoveTheLastMatch) {
    Recorder r;
    QX::Run<int> first(&r, &Recorder::First), second(&r, &Recorder::Second);
    QX::Run<int> callback = first + second + first;
    EXPECT_EQ(callback.TargetCount(), 3u);
    callback(1);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first 1", "second 1", "first 1"}));

    // The list is first, second, first. Taking the front match instead would leave second, first
    // and change the call order.
    callback -= first; // the last "first" goes
    r.calls.clear();
    callback(2);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first 2", "second 2"}));
    EXPECT_EQ(callback, first + second);

    callback -= QX::Run<int>(&FreeFunction); // absent: unchanged
    EXPECT_EQ(callback, first + second);
    // A combined callback is removed as a whole when its targets match in sequence, and an empty
    // list tests false.
    callback -= first + second;
    EXPECT_FALSE(callback);
}

TEST(RunTest, FreeFunctionsAndLambdasAreTargetsToo) {
    g_FreeCalls.clear();
    int sum = 0;
    QX::Run<int> callback = QX::Run<int>(&FreeFunction) + QX::Run<int>([&sum](int v) { sum += v; });
    callback(4);
    EXPECT_EQ(g_FreeCalls, std::vector<std::string>{"free 4"});
    EXPECT_EQ(sum, 4);
}

TEST(RunTest, ALambdaWithoutCapturesConvertsImplicitly) {
    // Static, so that the lambda can use it without a capture and stays convertible to a function
    // pointer.
    static int calls = 0;
    const auto count = [] { ++calls; };
    QX::Run<> callback = count;
    callback();
    EXPECT_EQ(calls, 1);
    callback -= QX::Run<>(count);
    EXPECT_FALSE(callback) << "the same captureless lambda is the same target";
}

TEST(RunTest, TwoArgumentsAndNone) {
    std::string seen;
    QX::Run<std::string, int> two([&seen](std::string text, int n) { seen = text + std::to_string(n); });
    two("x", 3);
    EXPECT_EQ(seen, "x3");
    int count = 0;
    QX::Run<> none([&count] { ++count; });
    none();
    EXPECT_EQ(count, 1);
}

TEST(RunTest, ReassigningItselfDuringTheCallKeepsTheRunningTargetsAlive) {
    QX::Run<> callback;
    std::vector<int> order;
    // The first target empties the very callback that is running. The call has to keep its target
    // list alive until it returns, or the running lambda would lose its captures and the second
    // target would be gone. The new value shows once the call is over.
    callback = QX::Run<>([&] {
                   order.push_back(1);
                   callback = nullptr;
               }) +
               QX::Run<>([&] { order.push_back(2); });
    callback();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(callback);
}

TEST(RunTest, EmptyCallbackThrows) {
    QX::Run<int> empty;
    EXPECT_THROW(empty(1), EmptyCallbackError);
}

class ERunnerTest : public ::testing::Test {
protected:
    testing_support::CapturedLog m_Log;
};

TEST_F(ERunnerTest, LoggingFormReportsSuccessAndFailure) {
    Recorder r;
    EXPECT_TRUE(ERunner::Run(QX::Run<int>(&r, &Recorder::First), 5));
    EXPECT_EQ(m_Log.Lines(), std::vector<std::string>{});

    // The first target throws: the second is not called, and the failure is logged once.
    QX::Run<int> failing = QX::Run<int>(&r, &Recorder::Throw) + QX::Run<int>(&r, &Recorder::Second);
    // Drops the "first 5" of the successful run, so that an empty list below proves the second
    // target was not reached.
    r.calls.clear();
    EXPECT_FALSE(ERunner::Run(failing, 6));
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(m_Log.FirstLines(engine::LogChannel::Exception),
              std::vector<std::string>{"std::runtime_error: target failed"});
}

TEST_F(ERunnerTest, MissingCallbackCountsAsFailure) {
    EXPECT_FALSE(ERunner::Run(QX::Run<>()));
    // The logged line is the exception's type name followed by its message.
    EXPECT_EQ(m_Log.FirstLines(engine::LogChannel::Exception),
              std::vector<std::string>{"QX::EmptyCallbackError: Callback has no target"});
}

// With an exception_ptr as first argument the failure goes to the caller instead of the log.
TEST_F(ERunnerTest, ReportingFormHandsOutTheVeryExceptionAndLogsNothing) {
    const std::runtime_error thrown("mine");
    std::exception_ptr error;
    QX::Run<int, int, int> three([&thrown](int, int, int) { throw thrown; });
    EXPECT_FALSE(ERunner::Run(error, three, 1, 2, 3));
    ASSERT_TRUE(error);
    try {
        // An exception_ptr can be inspected only by rethrowing it. Catching the concrete type
        // shows that the type was kept, since any other would escape and fail the test.
        std::rethrow_exception(error);
    } catch (const std::runtime_error& caught) {
        EXPECT_STREQ(caught.what(), "mine");
    }
    EXPECT_TRUE(m_Log.Lines().empty());

    // error still holds the earlier failure here. A success must clear it, so that a caller can
    // reuse one variable and test it after each call.
    EXPECT_TRUE(ERunner::Run(error, QX::Run<>([] {})));
    EXPECT_FALSE(error);
}

} // namespace
} // namespace QX
