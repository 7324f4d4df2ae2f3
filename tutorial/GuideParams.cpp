/*
 * Turns loosely typed parameter items into texts and enumeration values. Readers fetch an item by
 * position: Text reports a mismatch as none, while RequireText turns the same mismatch into an
 * exception. ParseEnum checks the type name first, then tries the member as a number and last as a
 * name. The names come either from the tables here or from scanning a range with EnumName.
 */
#include "tutorial/GuideParams.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "framework/EngineEventID.h"
#include "framework/EventID.h"
#include "framework/NumberParse.h"
#include "ui/UIDefine.h"

namespace QX::GuideParams {

namespace {

using Member = std::pair<std::string_view, int>;

// These names are matched against table texts, so renaming an entry breaks the rows that use it,
// and the array size must change with the entries.
constexpr std::array<Member, 20> kUIIDMembers = {{
    {"LogoPanel", 0},        {"WorldUIPanel", 1}, {"SuccessPanel", 2},  {"HomePanel", 3},     {"FalsePanel", 4},
    {"FruitPanel", 5},       {"WeaponPanel", 6},  {"TaskPanel", 7},     {"ModePanel", 8},     {"SigninPanel", 9},
    {"RewardTipsPanel", 10}, {"DrawPanel", 11},   {"SettingPanel", 12}, {"ModeTipPanel", 13}, {"TimePanel", 14},
    {"PopPanel", 15},        {"GetPanel", 16},    {"NoNETPanel", 17},   {"RelifePanel", 18},  {"GoldTipPanel", 19},
}};

constexpr std::array<Member, 12> kEngineUIMembers = {{
    {"Engine", 100000},
    {"FloatMessagePanel", 100001},
    {"LightMessagePanel", 100002},
    {"MsgBoxPanel", 100003},
    {"TransitionPanel", 100004},
    {"HighlightMaskPanel", 100005},
    {"GuideHandPanel", 100006},
    {"GuidePanel", 100007},
    {"MaskPanel", 100008},
    {"ColorFadeTransition", 100009},
    {"ExitPanel", 100010},
    {"RatePanel", 100011},
}};

template <std::size_t N>
std::optional<int> FindMember(const std::array<Member, N>& members, std::string_view name) {
    for (const auto& [member, value] : members)
        if (member == name) return value;
    return std::nullopt;
}

// Enumerations whose names come from their own EnumName over a range of values.
template <typename E>
std::optional<int> FindNamed(int first, int last, std::string_view name) {
    // Both ends are included, so an event added beyond the range passed in by FindInType cannot be
    // found by name until that range grows.
    for (int value = first; value <= last; ++value)
        if (EnumName(static_cast<E>(value)) == name) return value;
    return std::nullopt;
}

// The last return takes every other type name as the engine's UI ids; this relies on ParseEnum
// having refused unknown type names before calling.
std::optional<int> FindInType(std::string_view typeName, std::string_view member) {
    if (typeName == "QX.EventID") return FindNamed<EventID>(0, 55, member);
    if (typeName == "QX.EngineEventID") return FindNamed<EngineEventID>(1000000, 1000018, member);
    if (typeName == "QX.UIID") return FindMember(kUIIDMembers, member);
    return FindMember(kEngineUIMembers, member);
}

} // namespace

std::optional<std::string> Text(const ObjectArray& param, std::size_t i) {
    if (i >= param.size()) return std::nullopt;
    // The pointer form of any_cast gives null for an item of another type or an empty one, where
    // the reference form would throw.
    const auto* text = std::any_cast<std::string>(&param[i]);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::string RequireText(const ObjectArray& param, std::size_t i, std::string_view what) {
    if (std::optional<std::string> text = Text(param, i)) return *text;
    throw std::invalid_argument("Param " + std::to_string(i) + " (" + std::string(what) + ") is not a text");
}

int ParseEnum(std::string_view typeName, std::string_view member) {
    if (typeName != "QX.EventID" && typeName != "QX.EngineEventID" && typeName != "QX.UIID" &&
        typeName != "QX.EngineUI")
        throw std::invalid_argument("Not Find Enum Type:" + std::string(typeName));
    // Only a whole decimal number counts as a value; blanks make it a (missing) name.
    if (!member.empty() && member == TrimBlanks(member)) {
        // A number is returned without checking that a member has it: "QX.UIID" with "42" gives
        // 42, though the names stop at 19. With " 3" the blank skips this step, and the name
        // search then fails and throws.
        if (std::optional<std::int32_t> value = TryParseInt32(member)) return *value;
    }
    if (std::optional<int> value = FindInType(typeName, member)) return *value;
    throw std::invalid_argument("Requested value '" + std::string(member) + "' was not found in " +
                                std::string(typeName));
}

} // namespace QX::GuideParams
