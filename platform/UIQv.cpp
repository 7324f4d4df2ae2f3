/*
 * Draws two overlays, switched by bShow for the fake ad and bShowContinue for the continue screen.
 * ShowAd and ShowRewardAd note the kind in adType, and the close button leads to Closed, which
 * chooses its message by that kind.
 */
#include "platform/UIQv.h"

#include "engine/platform/Screen.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/ImmediateGui.h"
#include "platform/Ads.h"
#include "platform/AnalysisAds.h"
#include "platform/AndroidRecMsg.h"
#include "platform/PromoArt.h"

ENGINE_CLASS(UIQv, engine::MonoBehaviour) {}

void UIQv::OnEnable() {
    // The layout is worked out once, so enabling the component again keeps the first rectangles
    // and font size. The font is 28 at a width of 480 and 63 at 1080.
    if (m_Placed) return;
    m_Placed = true;
    uiQv = this;
    if (!close) close = PaintPromoClose();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    closeRect = engine::Rect(width - static_cast<float>(close->width()), 0, static_cast<float>(close->width()),
                             static_cast<float>(close->height()));
    imageRect = engine::Rect(0, 0, width, height);
    fontSize = static_cast<int>(width / 480 * 28);
}

void UIQv::OnDestroy() {
    if (uiQv == this) uiQv = nullptr;
}

void UIQv::ShowAd(QX::Run<> action) {
    AnalysisAds::ShouldShowInterstitial();
    AnalysisAds::ShowInterstitial();
    Ads::BeginInterstitial(std::move(action));
    adType = 0;
    bShow = true;
}

void UIQv::ShowRewardAd() {
    adType = 1;
    bShow = true;
    AnalysisAds::ShouldShowReward();
    AnalysisAds::ShowReward();
}

void UIQv::ShowContinue() { bShowContinue = true; }

const std::shared_ptr<engine::Texture2D>& UIQv::Picture() {
    // Painted when an ad first shows: most runs show none.
    if (!image) image = PaintSimulatedAd();
    return image;
}

void UIQv::OnGUI() {
    if (bShow) {
        engine::GUI::DrawTexture(imageRect, Picture());
        if (engine::GUI::Button(closeRect, "")) Closed();
        engine::GUI::DrawTexture(closeRect, close);
    }
    if (bShowContinue) {
        engine::GUI::DrawTexture(imageRect, Picture());
        // The font size belongs to the whole GUI, so the old value is put back after the button.
        const int size = engine::GUI::fontSize();
        engine::GUI::set_fontSize(fontSize);
        if (engine::GUI::Button(imageRect, kContinueText)) bShowContinue = false;
        engine::GUI::set_fontSize(size);
    }
}

void UIQv::Closed() {
    // Lowered before the message goes out, so that a receiver which shows another ad at once does
    // not have it hidden again.
    bShow = false;
    if (adType == 0) {
        AndroidRecMsg::Receive(AndroidRecMsg::AdmobFullOpened);
    } else {
        AndroidRecMsg::Receive(AndroidRecMsg::AdmobReward);
        AnalysisAds::CompleteReward();
    }
}
