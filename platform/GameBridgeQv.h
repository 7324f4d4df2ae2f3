#pragma once
// The phone bridge over the ads layer's own bridge classes: test mode and the package id
// from GameManager and GameQv, store pages through O3dCall, web addresses through the
// engine's URL opener, the privacy address from the Android id class.
#include "platform/ConsentLibraryQv.h"
#include "platform/PhoneBridgeQv.h"

class GameBridgeQv : public PhoneBridgeQv {
public:
    bool IsEditorOrTestMode() const override;
    std::string PackageName() const override;
    GameStateQv GameState() const override;
    void OpenDownload(const std::string& package) override;
    void OpenURL(const std::string& url) override;
    std::string PrivacyPolicyUrl() const override;
};

// The consent library as the Android side has it, reached by its class name.
class AndroidConsentLibraryQv : public ConsentLibraryQv {
public:
    std::shared_ptr<Object> New() override;
    bool bConsentUpdated() const override;
    bool isLocationInEea() const override;
    bool isShowNonPersonalizedAdRequests() const override;
};
