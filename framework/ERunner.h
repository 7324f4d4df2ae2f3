#pragma once
// Guarded calls: a failing callback is turned into a false result, so that the caller (a page
// or panel hook, for example) carries on. A callback without a target counts as a failure.
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace QX {

class ERunner {
public:
    // Logging form: an exception is written to the error log.
    // clang-format 14 would run the requires clause into the declaration.
    // clang-format off
    template <typename F, typename... A>
        requires std::is_invocable_v<F&, A&...>
    static bool Run(F&& run, A&&... args) {
        std::exception_ptr error;
        if (Run(error, run, args...)) return true;
        LogException(error);
        return false;
    }
    // clang-format on

    // Reporting form: the exception is handed out and nothing is logged.
    // clang-format 14 would run the requires clause into the declaration.
    // clang-format off
    template <typename F, typename... A>
        requires std::is_invocable_v<F&, A&...>
    static bool Run(std::exception_ptr& exception, F&& run, A&&... args) {
        try {
            std::invoke(run, args...);
            exception = nullptr;
            return true;
        } catch (...) {
            exception = std::current_exception();
            return false;
        }
    }
    // clang-format on

private:
    static void LogException(const std::exception_ptr& error);
};

} // namespace QX
