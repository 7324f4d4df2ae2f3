#pragma once
// A headless engine with the phone stand-in and the bridge object of the first scene (the
// ads facade's component, the start-up settings, the receiver and the in-engine ad units),
// the phone answering by the development settings each test writes. Rewarded and
// interstitial requests count what their action and continuation did.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "host/Phone.h"
#include "platform/Ads.h"
#include "platform/AdsManager.h"
#include "platform/AdsManagerQv.h"
#include "platform/AndroidRecMsg.h"
#include "platform/LoadLevelUnDestroyQv.h"
#include "platform/SDKInit.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace adstest {

class AdsFixture : public ::testing::Test {
public:
    // Writes the phone's development settings (JSON), starts the phone and builds the bridge
    // object in the scene's order, as the first scene does.
    void Boot(const std::string& settings = "{}") {
        std::ofstream(m_App.dataDir() / host::PhoneSettings::kFileName) << settings;
        m_Phone = std::make_unique<host::Phone>(m_App.engine());
        m_Bridge = engine::GameObject::Create("[Bridge]");
        m_Bridge->AddComponent<Ads>();
        m_Bridge->AddComponent<SDKInit>();
        m_Bridge->AddComponent<AndroidRecMsg>();
        m_Bridge->AddComponent<AdsManagerQv>();
        m_Bridge->AddComponent<LoadLevelUnDestroyQv>();
        m_App.RunFrames(1);
    }

    void RequestReward(const std::string& placement = "SigninPanel") {
        AdsManager::ShowRewardAds([this] { ++m_Rewards; }, placement, -1, std::nullopt);
    }
    void RequestInterstitial() {
        AdsManager::ShowFullAds([this] { ++m_Continuations; }, "finish", true);
    }
    // The messages the bridge receiver handled, oldest first.
    std::vector<std::string> Messages() const { return m_Log.After("unitlog:"); }
    // The same without the first interstitial's notice, which every start sends.
    std::vector<std::string> RewardMessages() const {
        std::vector<std::string> messages = Messages();
        std::erase(messages, "FirstInterstitialAd");
        return messages;
    }
    // The centre of a UI object of a screen-space canvas, where a finger taps it.
    static engine::Vector2 ScreenCentreOf(engine::GameObject& object) {
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = engine::RectOf(object)->GetWorldCorners();
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    }
    void TapOn(engine::GameObject& object) {
        m_App.Tap(ScreenCentreOf(object));
        m_App.RunFrames(3);
    }
    host::AdsSdk& Sdk() { return m_Phone->ads(); }
    host::AndroidSide& Android() { return m_Phone->android(); }
    int Loads(const std::string& unit) { return Sdk().Record(unit).loads; }
    int Shows(const std::string& unit) { return Sdk().Record(unit).shows; }
    bool Called(const std::string& call) const {
        const auto& calls = m_Phone->android().calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    std::unique_ptr<host::Phone> m_Phone;
    engine::GameObject* m_Bridge = nullptr;
    int m_Rewards = 0;
    int m_Continuations = 0;
};

} // namespace adstest
