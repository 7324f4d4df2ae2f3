/*
 * Carries out the phone bridge and the consent library by forwarding. GameBridgeQv passes each
 * request to the ads layer's classes, and AndroidConsentLibraryQv reaches the Java consent class
 * by name, with objects for the operations and static fields for the flags. Neither keeps a copy
 * of what it reads, so callers get the current value at each call.
 */
#include "platform/GameBridgeQv.h"

#include "engine/platform/UrlOpener.h"
#include "host/AndroidBridge.h"
#include "platform/GameManager.h"
#include "platform/GameQv.h"
#include "platform/O3dCall.h"

bool GameBridgeQv::IsEditorOrTestMode() const { return GameManager::IsEditorOrTestMode(); }
std::string GameBridgeQv::PackageName() const { return GameQv::packageName; }
GameStateQv GameBridgeQv::GameState() const { return GameQv::gameState; }
void GameBridgeQv::OpenDownload(const std::string& package) { O3dCall::OpenDownload(package); }
void GameBridgeQv::OpenURL(const std::string& url) { engine::UrlOpener::Open(url); }

std::string GameBridgeQv::PrivacyPolicyUrl() const {
    // ConsentUI opens no page when this comes back empty.
    return host::AndroidJavaClass("qv.qvsdk.ads.AdsId").GetStaticString("privacyPolicyUrl");
}

namespace {

class AndroidConsentObject : public ConsentLibraryQv::Object {
public:
    void checkConsentStatus() override { m_Object.Call("checkConsentStatus"); }
    void setConsentStatusP() override { m_Object.Call("setConsentStatusP"); }
    void setConsentStatusNonP() override { m_Object.Call("setConsentStatusNonP"); }

private:
    // The Java object is made together with this wrapper, so the three operations called on one
    // wrapper act on the same Java object.
    host::AndroidJavaObject m_Object{ConsentLibraryQv::kClassName};
};

// Reads the static field anew each time; the polling loop in ConsentAdmob depends on this to
// notice when the Java side sets bConsentUpdated.
bool ClassFlag(const char* name) { return host::AndroidJavaClass(ConsentLibraryQv::kClassName).GetStaticBool(name); }

} // namespace

std::shared_ptr<ConsentLibraryQv::Object> AndroidConsentLibraryQv::New() {
    // Each call makes a new Java object; ConsentAdmob keeps the one it uses in adMobEUConsent.
    return std::make_shared<AndroidConsentObject>();
}
bool AndroidConsentLibraryQv::bConsentUpdated() const { return ClassFlag("bConsentUpdated"); }
bool AndroidConsentLibraryQv::isLocationInEea() const { return ClassFlag("isLocationInEea"); }
bool AndroidConsentLibraryQv::isShowNonPersonalizedAdRequests() const {
    return ClassFlag("isShowNonPersonalizedAdRequests");
}
