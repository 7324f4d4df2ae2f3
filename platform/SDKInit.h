#pragma once
// Sets the ads and the bridge up when it is created, before the in-engine ad units start:
// the game's GameInterface, the bottom banner with banner and native loading on, test mode
// off, the app's package id, the banner wanted on screen, and the phone bridge and consent
// library that consent, analytics and cross-promotion reach.
#include <memory>

#include "engine/core/Component.h"
#include "platform/GameInterface.h"

class SDKInit : public engine::MonoBehaviour {
public:
    std::shared_ptr<GameInterface> gi;
    static constexpr const char* kPackage = "com.tavrel.plumb";

protected:
    void Awake() override;
};
