#pragma once
// The framework's event keys on the event bus.
#include <cstdint>
#include <string_view>

namespace QX {

enum class EngineEventID : std::int32_t {
    EngineEventIDMin = 1000000,
    OnPanelUpdate = 1000001,
    OnApplicationFocusChange = 1000002,
    OnApplicationPauseChange = 1000003,
    OnAfterApplicationPauseChange = 1000004,
    OnAfterApplicationFocusChange = 1000005,
    OnApplicationQuit = 1000006,
    BackKeyDown = 1000007,
    OnShare2Social = 1000008,
    OnAchievementComplate = 1000009,
    OnAchievementFinish = 1000010,
    OnDateUpdate = 1000011,
    OnSignStateChange = 1000012,
    OnShareCaptureBegin = 1000013,
    OnShareCaptureEnd = 1000014,
    OnLanguageChange = 1000015,
    OnLanguageTableSwitchFinish = 1000016,
    OnNeedShowBanner = 1000017,
    OnNeedHideBanner = 1000018,
};

// The member's name, or empty for a value that names no member.
std::string_view EnumName(EngineEventID id);

} // namespace QX
