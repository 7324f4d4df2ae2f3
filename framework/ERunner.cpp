#include "framework/ERunner.h"

#include <stdexcept>

#include "framework/Log.h"

namespace QX {

void ERunner::LogException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::e(exception);
    } catch (...) {
        Log::e(std::runtime_error("unknown exception"));
    }
}

} // namespace QX
