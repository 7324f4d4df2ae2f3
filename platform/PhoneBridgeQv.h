#pragma once
// The bridge state and calls that analytics, the cross-promotion display and consent use:
// the editor-or-test switch, the app's package id, the bridge's screen state, and opening a
// store page or a web address. The ads layer installs the implementation over its own bridge
// classes; until one is installed the bridge's start values serve and opening only logs.
#include <string>

#include "platform/GameQv.h"
#include "platform/InstalledQv.h"

class PhoneBridgeQv : public InstalledQv<PhoneBridgeQv> {
public:
    virtual ~PhoneBridgeQv() = default;

    // The desktop editor or the bridge's test mode: platform calls do nothing.
    virtual bool IsEditorOrTestMode() const { return false; }
    virtual std::string PackageName() const { return "test"; }
    virtual GameStateQv GameState() const { return GameStateQv::MENU; }
    // The store page of a package.
    virtual void OpenDownload(const std::string& package);
    // A web address in the system's browser.
    virtual void OpenURL(const std::string& url);
    // The privacy page's address, from the phone side's id class.
    virtual std::string PrivacyPolicyUrl() const { return ""; }
};
