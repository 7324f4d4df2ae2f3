#pragma once
// The ad simulator of the desktop editor and test mode: fakes a rewarded or interstitial ad
// with a full-screen picture and a close button drawn with the immediate-mode GUI, and
// answers with the bridge messages a real ad would send. Closing an interstitial continues
// the game; closing a rewarded ad pays its reward, so it cannot close without one.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "framework/Run.h"

class UIQv : public engine::MonoBehaviour {
public:
    static inline UIQv* uiQv = nullptr;
    static constexpr const char* kContinueText = "Click to Continue";

    // The fake ad's picture and the close button's; painted by the game when the scene sets none.
    std::shared_ptr<engine::Texture2D> image;
    std::shared_ptr<engine::Texture2D> close;
    bool bShow = false;
    bool bShowContinue = false;
    int adType = 0; // 0 interstitial, 1 rewarded
    engine::Rect closeRect;
    engine::Rect imageRect;
    int fontSize = 28;

    // An interstitial: its continuation waits for the close button.
    void ShowAd(QX::Run<> action);
    // A rewarded ad, whose reward action the facade stored before.
    void ShowRewardAd();
    void ShowContinue();

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    const std::shared_ptr<engine::Texture2D>& Picture();
    void Closed();
    bool m_Placed = false;
};
