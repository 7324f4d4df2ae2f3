#pragma once
// Asks users in the European Economic Area once whether their advertisements may be
// personalised: finds out from the consent library whether the device is in the area, keeps
// that and the answer in the preference store, and shows the consent dialog until Yes or No.
#include <memory>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "framework/Run.h"
#include "platform/ConsentLibraryQv.h"

class ConsentAdmob : public engine::MonoBehaviour {
public:
    static constexpr const char* isLocationInEeaStr = "isLocationInEeaStr";
    static constexpr const char* isShowNonPersonalizedAdRequestsStr = "mShowNonPersonalizedAdRequestsStr";

    static inline ConsentAdmob* consentAdmob = nullptr;
    // The answer in use: true for non-personalised advertisements.
    static inline bool isShowNonPersonalizedAdRequests = false;
    static inline std::shared_ptr<ConsentLibraryQv::Object> adMobEUConsent;
    static inline bool isLocationInEea = false;
    // Told after each stored change of the area or the answer; the ad system listens once
    // it has started.
    static inline QX::Run<> onConsentChanged;

    // Whether ad requests must be non-personalised now: the stored answer once there is one;
    // before that, yes while the device is in the area or its place is not known yet.
    static bool RequestsNonPersonalized();

    void setIsLocationInEea(bool b);
    void setIsShowNonPersonalizedAdRequests(bool b);
    engine::Routine CheckIsLocationInEea();

protected:
    void OnEnable() override;
    void OnDestroy() override;
};
