/*
 * Works out at enable time whether the user must be asked, using two stored keys: the area and the
 * answer. With no area stored, it starts the consent library's check and a coroutine that polls
 * until the result is known; with the area known to be inside and no answer, it opens the dialog.
 * The dialog's buttons come back through setIsShowNonPersonalizedAdRequests. Every change goes
 * through StoreFlag, which also tells the listener.
 */
#include "platform/ConsentAdmob.h"

#include "engine/platform/Preferences.h"
#include "engine/types/TypeRegistry.h"
#include "platform/ConsentUI.h"

ENGINE_CLASS(ConsentAdmob, engine::MonoBehaviour) {}

namespace {

// An absent key reads "false"; any other text than "false" counts as true.
bool StoredFlag(const char* key) { return engine::Preferences::GetString(key, "false") != "false"; }

void StoreFlag(const char* key, bool value) {
    engine::Preferences::SetString(key, value ? "true" : "false");
    engine::Preferences::Save();
    // Called after the write, so a listener that asks RequestsNonPersonalized gets the new value.
    if (ConsentAdmob::onConsentChanged) ConsentAdmob::onConsentChanged();
}

void AskInDialog() {
    if (ConsentUI::consentUI) ConsentUI::consentUI->ShowConsent(true, false);
}

} // namespace

bool ConsentAdmob::RequestsNonPersonalized() {
    if (engine::Preferences::HasKey(isShowNonPersonalizedAdRequestsStr))
        return StoredFlag(isShowNonPersonalizedAdRequestsStr);
    // Without an answer, an absent area key gives true, a stored "true" gives true, and a stored
    // "false" gives false.
    return !engine::Preferences::HasKey(isLocationInEeaStr) || StoredFlag(isLocationInEeaStr);
}

void ConsentAdmob::OnEnable() {
    consentAdmob = this;
    isLocationInEea = StoredFlag(isLocationInEeaStr);
    isShowNonPersonalizedAdRequests = RequestsNonPersonalized();
    // The coroutine count below keeps a component that is enabled again during the check from
    // starting a second polling loop.
    if (!isLocationInEea) {
        // Known to be outside the area, or still being asked.
        if (engine::Preferences::HasKey(isLocationInEeaStr) || engine::RunningCoroutines(*this) > 0) return;
        adMobEUConsent = ConsentLibraryQv::Current().New();
        adMobEUConsent->checkConsentStatus();
        engine::StartCoroutine(*this, CheckIsLocationInEea());
        return;
    }
    if (!engine::Preferences::HasKey(isShowNonPersonalizedAdRequestsStr)) {
        setIsLocationInEea(true);
        AskInDialog();
    }
}

void ConsentAdmob::OnDestroy() {
    // A newer instance may have taken over the pointer; it must not be cleared by the old one
    // going away.
    if (consentAdmob == this) consentAdmob = nullptr;
}

void ConsentAdmob::setIsLocationInEea(bool b) {
    isLocationInEea = b;
    StoreFlag(isLocationInEeaStr, b);
}

void ConsentAdmob::setIsShowNonPersonalizedAdRequests(bool b) {
    // The answer can arrive in a session that never ran the area check, so the library object may
    // not exist yet.
    if (!adMobEUConsent) adMobEUConsent = ConsentLibraryQv::Current().New();
    if (b) {
        adMobEUConsent->setConsentStatusNonP();
    } else {
        adMobEUConsent->setConsentStatusP();
    }
    isShowNonPersonalizedAdRequests = b;
    StoreFlag(isShowNonPersonalizedAdRequestsStr, b);
}

engine::Routine ConsentAdmob::CheckIsLocationInEea() {
    if (!adMobEUConsent) adMobEUConsent = ConsentLibraryQv::Current().New();
    while (!ConsentLibraryQv::Current().bConsentUpdated()) co_await engine::WaitForSeconds{2};
    // Storing the result makes it final for later starts: OnEnable then finds the key and does not
    // poll again.
    setIsLocationInEea(ConsentLibraryQv::Current().isLocationInEea());
    isShowNonPersonalizedAdRequests = RequestsNonPersonalized();
    if (isLocationInEea && !engine::Preferences::HasKey(isShowNonPersonalizedAdRequestsStr)) AskInDialog();
}
