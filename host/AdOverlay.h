#pragma once
// What the phone draws over the game for its ads, built with the engine's UI on a canvas
// above every screen: the full-screen ad with its countdown and close button, the banner
// strips, and a short notice when no ad can be shown. A view only: the ads SDK says what
// to show and hears the player's taps. Its objects are made on first use, when an engine
// runs, and survive scene loads.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "host/AdsSdk.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace host {

class AdOverlay {
public:
    AdOverlay() = default;
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // `close` hears the close button, `click` a tap on the ad's picture.
    void ShowFullScreen(AdKind kind, const std::string& unitId, std::function<void()> close,
                        std::function<void()> click);
    // Seconds left before the ad may be closed; at 0 the close button comes up.
    void SetCountdown(int secondsLeft, bool rewarded);
    void HideFullScreen();

    struct Strip {
        AdPosition position;
        std::string unitId;
    };
    void ShowBanners(const std::vector<Strip>& strips, std::function<void(AdPosition)> tap);
    // A line of text near the bottom of the screen for a few seconds.
    void ShowNotice(const std::string& text);
    void Pump(double now);

    static constexpr const char* kRootName = "PhoneOverlay";
    static constexpr int kSortingOrder = 2000000000; // above every screen of the game
    static constexpr double kNoticeSeconds = 2.5;

private:
    bool Ensure();
    engine::GameObject* BannerStrip(AdPosition position);

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> fullScreen_;
    engine::Ref<engine::GameObject> closeButton_;
    engine::Ref<engine::Text> unitText_;
    engine::Ref<engine::Text> countdownText_;
    engine::Ref<engine::GameObject> notice_;
    engine::Ref<engine::Text> noticeText_;
    std::vector<engine::Ref<engine::GameObject>> strips_; // one per position, made when first needed
    std::function<void()> close_;
    std::function<void()> click_;
    std::function<void(AdPosition)> tapBanner_;
    double now_ = 0;
    double noticeUntil_ = -1;
};

} // namespace host
