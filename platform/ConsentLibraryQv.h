#pragma once
// The phone side's consent library "com.admob.eu.consent.AdMobEUConsent" as the consent code
// reaches it: objects made without arguments with three operations, and three flags of the
// class. The host installs its stand-in; until then the class is missing, so its operations do
// nothing and its flags read false.
#include <memory>

#include "platform/InstalledQv.h"

class ConsentLibraryQv : public InstalledQv<ConsentLibraryQv> {
public:
    static constexpr const char* kClassName = "com.admob.eu.consent.AdMobEUConsent";

    class Object {
    public:
        virtual ~Object() = default;
        // Asks where the device is; bConsentUpdated turns true once that is known.
        virtual void checkConsentStatus() {}
        // Personalised, or non-personalised, advertisements from now on.
        virtual void setConsentStatusP() {}
        virtual void setConsentStatusNonP() {}
    };

    virtual ~ConsentLibraryQv() = default;
    virtual std::shared_ptr<Object> New() { return std::make_shared<Object>(); }
    virtual bool bConsentUpdated() const { return false; }
    virtual bool isLocationInEea() const { return false; }
    virtual bool isShowNonPersonalizedAdRequests() const { return false; }
};
