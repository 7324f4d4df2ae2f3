#pragma once
// Callbacks of the framework: Run<> without arguments, Run<T> with one, Run<T1, T2> with two.
// A callback holds one or more targets, called in order. Two callbacks are equal when they
// hold the same targets, so a listener can be found again for removal: a member target is
// the same when it names the same method on the same object, a function target the same
// function, a keyed target the same key; an unkeyed function object is the same only as its
// own copies.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace QX {

// Invoking a callback that holds no target.
class EmptyCallbackError : public std::logic_error {
public:
    EmptyCallbackError() : std::logic_error("Callback has no target") {}
};

// The identity of a function-object target: an owner and a tag the owner chooses.
struct CallbackKey {
    const void* owner = nullptr;
    std::uintptr_t tag = 0;
    bool operator==(const CallbackKey&) const = default;
};

template <typename... Args>
class Run {
    struct Target {
        virtual ~Target() = default;
        virtual void Invoke(Args... args) const = 0;
        virtual bool SameAs(const Target& other) const = 0;
    };

    template <typename Object, typename Method>
    struct MemberTarget final : Target {
        MemberTarget(Object* o, Method m) : object(o), method(m) {}
        void Invoke(Args... args) const override { (object->*method)(args...); }
        bool SameAs(const Target& other) const override {
            auto* same = dynamic_cast<const MemberTarget*>(&other);
            return same && same->object == object && same->method == method;
        }
        Object* object;
        Method method;
    };

    struct FunctionTarget final : Target {
        explicit FunctionTarget(void (*f)(Args...)) : function(f) {}
        void Invoke(Args... args) const override { function(args...); }
        bool SameAs(const Target& other) const override {
            auto* same = dynamic_cast<const FunctionTarget*>(&other);
            return same && same->function == function;
        }
        void (*function)(Args...);
    };

    struct KeyedTarget : Target {
        explicit KeyedTarget(CallbackKey k) : key(k) {}
        bool SameAs(const Target& other) const override {
            auto* same = dynamic_cast<const KeyedTarget*>(&other);
            return same && same->key == key;
        }
        CallbackKey key;
    };

    template <typename F>
    struct KeyedObjectTarget final : KeyedTarget {
        KeyedObjectTarget(CallbackKey k, F f) : KeyedTarget(k), function(std::move(f)) {}
        void Invoke(Args... args) const override { function(args...); }
        F function;
    };

    template <typename F>
    struct ObjectTarget final : Target {
        explicit ObjectTarget(F f) : function(std::move(f)) {}
        void Invoke(Args... args) const override { function(args...); }
        bool SameAs(const Target& other) const override { return &other == this; }
        F function;
    };

    using TargetList = std::vector<std::shared_ptr<const Target>>;

public:
    Run() = default;
    Run(std::nullptr_t) {}

    // A method of the object's class or of one of its bases.
    // clang-format 14 would run the requires clause into the declaration.
    // clang-format off
    template <typename C, typename Base>
        requires std::is_base_of_v<Base, C>
    Run(C* object, void (Base::*method)(Args...))
        : Run(std::make_shared<MemberTarget<Base, void (Base::*)(Args...)>>(object, method)) {}
    template <typename C, typename Base>
        requires std::is_base_of_v<Base, C>
    Run(const C* object, void (Base::*method)(Args...) const)
        : Run(std::make_shared<MemberTarget<const Base, void (Base::*)(Args...) const>>(object, method)) {}
    // clang-format on
    Run(void (*function)(Args...)) : Run(std::make_shared<FunctionTarget>(function)) {}

    // A function object; one without captures is kept as its function, so it compares equal
    // to itself when added and removed again.
    // clang-format 14 would run the requires clause into the declaration.
    // clang-format off
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Run> && std::is_invocable_v<const std::decay_t<F>&, Args...>)
    Run(F&& function) : Run(MakeTarget(std::forward<F>(function))) {}
    // clang-format on

    // clang-format 14 would run the requires clause into the declaration.
    // clang-format off
    template <typename F>
        requires std::is_invocable_v<const std::decay_t<F>&, Args...>
    Run(CallbackKey key, F&& function)
        : Run(std::make_shared<KeyedObjectTarget<std::decay_t<F>>>(key, std::forward<F>(function))) {}
    // clang-format on

    explicit operator bool() const { return m_Targets && !m_Targets->empty(); }
    std::size_t TargetCount() const { return m_Targets ? m_Targets->size() : 0; }

    // Calls every target in order; an exception from one ends the call. The targets are
    // kept alive for the whole call even when a target reassigns this callback.
    void operator()(Args... args) const {
        std::shared_ptr<const TargetList> targets = m_Targets;
        if (!targets || targets->empty()) throw EmptyCallbackError();
        for (const auto& target : *targets) target->Invoke(args...);
    }

    // Appends the targets of other.
    Run& operator+=(const Run& other) {
        if (!other) return *this;
        if (!*this) return *this = other;
        auto combined = std::make_shared<TargetList>(*m_Targets);
        combined->insert(combined->end(), other.m_Targets->begin(), other.m_Targets->end());
        m_Targets = std::move(combined);
        return *this;
    }

    // Removes the last run of targets equal to other's targets; nothing when absent.
    Run& operator-=(const Run& other) {
        if (!*this || !other) return *this;
        const TargetList& mine = *m_Targets;
        const TargetList& theirs = *other.m_Targets;
        if (theirs.size() > mine.size()) return *this;
        for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            if (!SameRun(mine, start, theirs)) continue;
            auto rest = std::make_shared<TargetList>(mine.begin(), mine.begin() + start);
            rest->insert(rest->end(), mine.begin() + start + theirs.size(), mine.end());
            m_Targets = rest->empty() ? nullptr : std::move(rest);
            return *this;
        }
        return *this;
    }

    friend Run operator+(Run left, const Run& right) { return left += right; }
    friend Run operator-(Run left, const Run& right) { return left -= right; }

    bool operator==(const Run& other) const {
        std::size_t count = TargetCount();
        if (count != other.TargetCount()) return false;
        return count == 0 || SameRun(*m_Targets, 0, *other.m_Targets);
    }

private:
    template <typename F>
    static std::shared_ptr<const Target> MakeTarget(F&& function) {
        if constexpr (std::is_convertible_v<F, void (*)(Args...)>)
            return std::make_shared<FunctionTarget>(static_cast<void (*)(Args...)>(function));
        else return std::make_shared<ObjectTarget<std::decay_t<F>>>(std::forward<F>(function));
    }

    explicit Run(std::shared_ptr<const Target> target)
        : m_Targets(std::make_shared<TargetList>(TargetList{std::move(target)})) {}

    static bool SameRun(const TargetList& list, std::size_t start, const TargetList& run) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            if (!list[start + i]->SameAs(*run[i])) return false;
        }
        return true;
    }

    std::shared_ptr<const TargetList> m_Targets;
};

} // namespace QX
