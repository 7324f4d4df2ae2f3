#pragma once
// The consent dialog: Yes (personalised advertisements), No (non-personalised), About (the
// privacy page) and Close (ask again at the next start).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class ConsentUI : public engine::MonoBehaviour {
public:
    static inline ConsentUI* consentUI = nullptr;

    engine::Ref<engine::GameObject> consentObj;
    engine::Ref<engine::GameObject> closeObj;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> aboutButton;
    engine::Ref<engine::Button> closeButton;

    void ShowConsent(bool show, bool closeButtonShown);
    void ConsentYes();
    void ConsentNo();
    void ConsentAbout();
    void ConsentClose();

protected:
    void Awake() override;
    void OnDestroy() override;
};
