#pragma once
// The short class name of a type (no namespaces), as log lines and module keys print it:
// "Init[ApplicationMgr]", "Singleton of Timer", "ModuleMgr Already Add Module:InputModule".
#include <string>
#include <typeinfo>

namespace QX {

std::string ShortClassName(const std::type_info& type);

template <typename T>
std::string ShortClassName() {
    return ShortClassName(typeid(T));
}

} // namespace QX
