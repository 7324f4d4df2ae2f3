#include "framework/EngineEventID.h"

#include <array>

namespace QX {

std::string_view EnumName(EngineEventID id) {
    static constexpr std::array<std::string_view, 19> names = {
        "EngineEventIDMin",
        "OnPanelUpdate",
        "OnApplicationFocusChange",
        "OnApplicationPauseChange",
        "OnAfterApplicationPauseChange",
        "OnAfterApplicationFocusChange",
        "OnApplicationQuit",
        "BackKeyDown",
        "OnShare2Social",
        "OnAchievementComplate",
        "OnAchievementFinish",
        "OnDateUpdate",
        "OnSignStateChange",
        "OnShareCaptureBegin",
        "OnShareCaptureEnd",
        "OnLanguageChange",
        "OnLanguageTableSwitchFinish",
        "OnNeedShowBanner",
        "OnNeedHideBanner",
    };
    auto index = static_cast<std::int64_t>(id) - 1000000;
    if (index < 0 || index >= static_cast<std::int64_t>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

} // namespace QX
