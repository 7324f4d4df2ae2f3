#pragma once
// The name of a class as its source spells it, without namespaces ("IdleState").
#include <string>
#include <typeinfo>

namespace QX {

std::string ClassName(const std::type_info& type);

} // namespace QX
