/*
 * Passes the ad settings and the bridge objects to their static holders, all within Awake.
 */
#include "platform/SDKInit.h"

#include "engine/types/TypeRegistry.h"
#include "platform/AdsManager.h"
#include "platform/GameBridgeQv.h"
#include "platform/GameManager.h"

ENGINE_CLASS(SDKInit, engine::MonoBehaviour) {}

void SDKInit::Awake() {
    // An interface already set on the component is kept and is not registered here; SetInterface
    // gets just the one created in this block.
    if (!gi) {
        gi = std::make_shared<GameImp>();
        GameInterface::SetInterface(gi);
    }
    AdsManager::SetBannerPos(AdPos::Bottom);
    AdsManager::SetLoadBanner(true);
    AdsManager::SetLoadNative(true);
    GameManager::SetTestMode(false);
    GameManager::SetPackage(kPackage);
    AdsManager::ShowBanner();
    // What consent, analytics and cross-promotion reach of the bridge and the consent library.
    PhoneBridgeQv::InstallUnlessInstalled(std::make_unique<GameBridgeQv>());
    ConsentLibraryQv::InstallUnlessInstalled(std::make_unique<AndroidConsentLibraryQv>());
}
