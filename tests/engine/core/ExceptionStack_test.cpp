// An exception's log entry: its type and message, then the stack where it was thrown, or,
// when that was not seen, the stack of the code that logs it, marked as such.
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "tests/support/CapturedLog.h"

// Outside an anonymous namespace, so that their names are exported and the stack shows them.
namespace engine::stacktest {

__attribute__((noinline)) void ThrowFromTheDepths() { throw std::runtime_error("deep"); }
__attribute__((noinline)) void CallTheDepths() {
    ThrowFromTheDepths();
    asm volatile(""); // keeps the call from becoming a jump
}
__attribute__((noinline)) void LogWithoutAThrow() {
    EngineLog::Exception(std::logic_error("never thrown"));
    asm volatile("");
}

} // namespace engine::stacktest

namespace engine {
namespace {

class ExceptionStackTest : public ::testing::Test {
protected:
    std::vector<std::string> Entries() const { return m_Log.Lines(LogChannel::Exception); }

    testing_support::CapturedLog m_Log;
};

TEST_F(ExceptionStackTest, TheGuardLogsWhereTheErrorWasThrown) {
    CallGuarded([] { stacktest::CallTheDepths(); });
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    const std::string& entry = entries[0];
    EXPECT_EQ(entry.substr(0, entry.find('\n')), "std::runtime_error: deep");
    const auto stack = entry.find("\nthrown at:\n");
    ASSERT_NE(stack, std::string::npos) << entry;
    const auto thrower = entry.find("engine::stacktest::ThrowFromTheDepths()", stack);
    const auto caller = entry.find("engine::stacktest::CallTheDepths()", stack);
    ASSERT_NE(thrower, std::string::npos) << entry;
    EXPECT_LT(thrower, caller) << "innermost first: " << entry;
    EXPECT_EQ(entry.find("__cxa_throw"), std::string::npos) << "the throw hook is left out: " << entry;
}

TEST_F(ExceptionStackTest, AnErrorKeptWhileOthersAreThrownStillFindsItsOwnThrow) {
    std::exception_ptr kept;
    try {
        stacktest::CallTheDepths();
    } catch (...) {
        kept = std::current_exception();
    }
    for (int i = 0; i < 3; ++i) {
        try {
            throw std::out_of_range("other");
        } catch (const std::exception&) {
        }
    }
    try {
        std::rethrow_exception(kept);
    } catch (const std::exception& error) {
        EngineLog::Exception(error);
    }
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("thrown at:\n  at engine::stacktest::ThrowFromTheDepths()"), std::string::npos)
        << entries[0];
}

TEST_F(ExceptionStackTest, WithoutASeenThrowTheLoggingStackIsGivenAndSaidToBe) {
    stacktest::LogWithoutAThrow();
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("std::logic_error: never thrown\nlogged at (where it was thrown is not known):\n"
                              "  at engine::stacktest::LogWithoutAThrow()"),
              std::string::npos)
        << entries[0];
}

} // namespace
} // namespace engine
