#pragma once
// The one receiver of ad results: the Android side sends message names to this component's
// scene object ("ReceiveFromAndroid"); the in-engine ad units hand them over directly. It
// ends pending interstitials by running their continuation and passes rewards and the
// first-interstitial notice to the installed GameInterface.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AndroidRecMsg : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AndroidRecMsg> androidRecMsg;

    static constexpr std::string_view AdClosed = "AdClosed";
    static constexpr std::string_view AdmobFullOpened = "AdmobFullOpened";
    static constexpr std::string_view NotAdmobFull = "NotAdmobFull";
    static constexpr std::string_view NotAdmobReward = "NotAdmobReward";
    static constexpr std::string_view AdmobReward = "AdmobReward";
    static constexpr std::string_view OrbitAdsReward = "OrbitAdsReward";
    static constexpr std::string_view ChartboostAdsReward = "ChartboostAdsReward";
    static constexpr std::string_view Reward = "Reward";
    static constexpr std::string_view FirstInterstitialAd = "FirstInterstitialAd";
    // Declared names that nothing handles.
    static constexpr std::string_view AdLoaded = "AdAdmobLoaded";
    static constexpr std::string_view NoAdLoaded = "NoAdmobAdLoaded";

    // A message from the Android side, delivered to the scene object.
    void ReceiveFromAndroid(std::string str) { Receive(str); }
    // The handling itself; it keeps no state of its own, so the in-engine senders call it
    // whether or not the receiver's object is in the scene.
    static void Receive(std::string_view str);

protected:
    void Awake() override { androidRecMsg = this; }

private:
    static void EndInterstitial();
};
