/*
 * Checks when the plain singleton template creates, initialises and replaces its instance, and
 * what remains after an exception. The instance belongs to the type and is not torn down between
 * tests, so each test has a class of its own whose counts start at zero.
 */
#include "framework/TSingleton.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace QX {
namespace {

class Counter : public TSingleton<Counter> {
public:
    void OnSingletonInit() override {
        ++initCount;
        // Reading S of its own type from its init gets the instance being initialised.
        seenFromInit = &S();
    }
    int initCount = 0;
    Counter* seenFromInit = nullptr;
};

TEST(TSingletonTest, FirstReadCreatesOnceAndInitSeesItself) {
    Counter& first = Counter::S();
    // Reading through the base template reaches the same instance as reading through the class.
    Counter& second = TSingleton<Counter>::S();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.initCount, 1);
    EXPECT_EQ(first.seenFromInit, &first);
}

class Replaced : public TSingleton<Replaced> {
public:
    void OnSingletonInit() override { ++initCount; }
    int initCount = 0;
    int value = 0;
};

TEST(TSingletonTest, ResetInstanceReplacesAndKeepsTheOldOneUsable) {
    Replaced& old = Replaced::S();
    old.value = 7;
    // The replacement is a new object with its own init, so value is back at 0, while the earlier
    // reference still reads 7.
    Replaced& fresh = Replaced::ResetInstance();
    EXPECT_NE(&old, &fresh);
    EXPECT_EQ(&Replaced::S(), &fresh);
    EXPECT_EQ(fresh.initCount, 1);
    EXPECT_EQ(fresh.value, 0);
    EXPECT_EQ(old.value, 7);
}

class FailingInit : public TSingleton<FailingInit> {
public:
    void OnSingletonInit() override {
        // Counted before the throw, so a failing call is recorded too.
        ++s_Calls;
        throw std::runtime_error("init failed");
    }
    // Static, so that reading the count does not itself go through S.
    static inline int s_Calls = 0;
};

TEST(TSingletonTest, InitExceptionReachesTheCallerAndTheInstanceStays) {
    EXPECT_THROW(FailingInit::S(), std::runtime_error);
    // The instance was stored before its init ran, so the next read returns it without a second init.
    FailingInit* stored = nullptr;
    EXPECT_NO_THROW(stored = &FailingInit::S());
    EXPECT_NE(stored, nullptr);
    EXPECT_EQ(FailingInit::s_Calls, 1);
}

class FailingConstructor : public TSingleton<FailingConstructor> {
public:
    FailingConstructor() {
        if (s_Fail) throw std::runtime_error("constructor failed");
    }
    // Starts true so that the first read fails; the test clears it to let the next one succeed.
    static inline bool s_Fail = true;
};

TEST(TSingletonTest, ConstructorExceptionReleasesTheLockAndStoresNothing) {
    EXPECT_THROW(FailingConstructor::S(), std::runtime_error);
    FailingConstructor::s_Fail = false;
    // The failed attempt left no instance to return, so this read has to enter creation again and
    // construct one.
    EXPECT_NO_THROW(FailingConstructor::S());
}

} // namespace
} // namespace QX
