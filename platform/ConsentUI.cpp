/*
 * Connects the dialog's buttons to their operations and passes the user's choice to ConsentAdmob,
 * which stores it. ConsentAdmob opens the dialog through the static consentUI pointer, so Awake
 * must have run before it can appear. Yes and No answer the question and hide the dialog; Close
 * only hides it.
 */
#include "platform/ConsentUI.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "platform/ButtonBinding.h"
#include "platform/ConsentAdmob.h"
#include "platform/PhoneBridgeQv.h"

ENGINE_CLASS(ConsentUI, engine::MonoBehaviour) {
    // The names under which the scene's references are registered; they have to match the scene
    // data.
    c.Field("consentObj", &ConsentUI::consentObj);
    c.Field("closeObj", &ConsentUI::closeObj);
    c.Field("yesButton", &ConsentUI::yesButton);
    c.Field("noButton", &ConsentUI::noButton);
    c.Field("aboutButton", &ConsentUI::aboutButton);
    c.Field("closeButton", &ConsentUI::closeButton);
}

void ConsentUI::Awake() {
    consentUI = this;
    BindButton(*this, yesButton, &ConsentUI::ConsentYes);
    BindButton(*this, noButton, &ConsentUI::ConsentNo);
    BindButton(*this, aboutButton, &ConsentUI::ConsentAbout);
    BindButton(*this, closeButton, &ConsentUI::ConsentClose);
}

void ConsentUI::OnDestroy() {
    if (consentUI == this) consentUI = nullptr;
}

void ConsentUI::ShowConsent(bool show, bool closeButtonShown) {
    engine::GameObject* dialog = consentObj.get();
    if (!dialog) return;
    dialog->SetActive(show);
    // The close button is touched only when opening. ConsentAdmob opens with false, which hides it
    // and leaves Yes and No as the ways to close.
    if (show)
        if (engine::GameObject* close = closeObj.get()) close->SetActive(closeButtonShown);
}

void ConsentUI::ConsentYes() {
    // The flag means non-personalised, so Yes passes false and No passes true.
    if (ConsentAdmob::consentAdmob) ConsentAdmob::consentAdmob->setIsShowNonPersonalizedAdRequests(false);
    ShowConsent(false, false);
}

void ConsentUI::ConsentNo() {
    if (ConsentAdmob::consentAdmob) ConsentAdmob::consentAdmob->setIsShowNonPersonalizedAdRequests(true);
    ShowConsent(false, false);
}

void ConsentUI::ConsentAbout() {
    const std::string address = PhoneBridgeQv::Current().PrivacyPolicyUrl();
    if (!address.empty()) PhoneBridgeQv::Current().OpenURL(address);
}

// No answer is stored, so the key stays absent and ConsentAdmob can ask again.
void ConsentUI::ConsentClose() { ShowConsent(false, false); }
