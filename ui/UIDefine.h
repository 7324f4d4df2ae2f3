#pragma once
// The ids that name every screen and framework panel, and the small enumerations shared by
// the panel manager, the panels and their pages.
#include <cstdint>
#include <type_traits>

namespace QX {

// The game's screens.
enum class UIID : std::int32_t {
    LogoPanel = 0,
    WorldUIPanel = 1,
    SuccessPanel = 2,
    HomePanel = 3,
    FalsePanel = 4,
    FruitPanel = 5,
    WeaponPanel = 6,
    TaskPanel = 7,
    ModePanel = 8,
    SigninPanel = 9,
    RewardTipsPanel = 10,
    DrawPanel = 11,
    SettingPanel = 12,
    ModeTipPanel = 13,
    TimePanel = 14,
    PopPanel = 15,
    GetPanel = 16,
    NoNETPanel = 17,
    RelifePanel = 18,
    GoldTipPanel = 19,
};

// The framework's panels; they share one id space with UIID.
enum class EngineUI : std::int32_t {
    Engine = 100000,
    FloatMessagePanel = 100001,
    LightMessagePanel = 100002,
    MsgBoxPanel = 100003,
    TransitionPanel = 100004,
    HighlightMaskPanel = 100005,
    GuideHandPanel = 100006,
    GuidePanel = 100007,
    MaskPanel = 100008,
    ColorFadeTransition = 100009,
    ExitPanel = 100010,
    RatePanel = 100011,
};

// Either enumeration or a plain integer names a UI id.
template <typename T>
concept UIIdKey = std::is_same_v<T, UIID> || std::is_same_v<T, EngineUI> ||
    (std::is_integral_v<T> && !std::is_same_v<T, bool>);

template <UIIdKey T>
constexpr std::int32_t ToUIID(T id) {
    return static_cast<std::int32_t>(id);
}

// The sort bands a panel opens in.
enum class PanelType : std::uint8_t { Bottom = 0, Auto = 1, Top = 2 };

// The view events between the panel manager, a panel and its pages.
enum class ViewEvent : std::int32_t {
    MIN = 0,
    Action_ClosePanel = 1,
    Action_HidePanel = 2,
    Action_ShowPanel = 3,
    OnPanelOpen = 4,
    OnPanelClose = 5,
    OnParamUpdate = 6,
    OnSortingLayerUpdate = 7,
    DumpTest = 8,
};

// A panel's answer to the back key (flags).
enum class BackKeyCodeResult : std::int32_t { NONE = 0, BLOCK = 1, PROCESS = 2, PROCESS_AND_BLOCK = 3 };

inline bool HasFlag(BackKeyCodeResult value, BackKeyCodeResult flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

// What a panel does to the panels below it (flags).
enum class PanelHideMask : std::uint8_t { None = 0, UnInteractive = 1, Hide = 2 };

inline PanelHideMask operator|(PanelHideMask a, PanelHideMask b) {
    return static_cast<PanelHideMask>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline bool HasFlag(PanelHideMask value, PanelHideMask flag) {
    return (static_cast<std::uint8_t>(value) & static_cast<std::uint8_t>(flag)) != 0;
}

enum class PanelEventLogType : std::int32_t { None = 0, Single = 1, LifeCircleSingle = 2, Repeat = 3, Mix = 4 };

} // namespace QX
