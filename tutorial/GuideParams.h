#pragma once
// Reading the parameter arrays that table texts hand to triggers, commands and runtime
// parameters: each item is a text, a runtime-parameter object or nothing.
#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ObjectArray.h"

namespace QX {

// Objects that a common-parameter item builds by class name, such as node finders.
class IRuntimeParam {
public:
    virtual ~IRuntimeParam() = default;
    virtual void SetParam(const ObjectArray& param) = 0;
};

namespace GuideParams {

// Item i when it is a text; none when it is missing or of another kind.
std::optional<std::string> Text(const ObjectArray& param, std::size_t i);
// Item i when it is a text; throws std::invalid_argument naming what was read when it is
// missing or of another kind.
std::string RequireText(const ObjectArray& param, std::size_t i, std::string_view what);

// Item i when it is a runtime-parameter object of class T; none otherwise.
template <typename T>
std::shared_ptr<T> Object(const ObjectArray& param, std::size_t i) {
    if (i >= param.size()) return nullptr;
    const auto* object = std::any_cast<std::shared_ptr<IRuntimeParam>>(&param[i]);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
}

// The integer value of a member of one of the game's id enumerations, named by its full
// type name ("QX.EventID", "QX.EngineEventID", "QX.UIID", "QX.EngineUI") and a member name
// (letter case counting) or a decimal value; throws std::invalid_argument otherwise.
int ParseEnum(std::string_view typeName, std::string_view member);

} // namespace GuideParams

} // namespace QX
