#include "framework/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace QX {

std::string ShortClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string_view name = status == 0 && demangled ? std::string_view(demangled.get()) : type.name();
    // The qualifiers end at the last "::" before any template arguments.
    const std::size_t arguments = name.find('<');
    const std::size_t colon = name.substr(0, arguments).rfind("::");
    if (colon != std::string_view::npos) name.remove_prefix(colon + 2);
    return std::string(name);
}

} // namespace QX
