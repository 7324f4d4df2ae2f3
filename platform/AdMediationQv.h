#pragma once
// The mediation networks' adapters. Before any ad loads, each network that needs it is told
// the user's consent answer in its own form: a user who chose non-personalised ads is
// reported as not consenting (or as restricting data collection), any other as consenting.
// The lifecycle hooks are there for networks that want them; nothing calls them.
#include <memory>
#include <vector>

class AdMediationQv {
public:
    virtual ~AdMediationQv() = default;
    virtual void Init() {}
    virtual void onStart() {}
    virtual void onRestart() {}
    virtual void onResume() {}
    virtual void onPause() {}
    virtual void onStop() {}
    virtual void onDestroy() {}
    virtual void onBackPressed() {}
};

class ApplovinQv : public AdMediationQv {
public:
    void Init() override;
};

class ChartboostQv : public AdMediationQv {
public:
    void Init() override;
};

class IronSourceQv : public AdMediationQv {
public:
    void Init() override;
};

class OrbitAdsQv : public AdMediationQv {
public:
    void Init() override;
};

class VungleQv : public AdMediationQv {
public:
    void Init() override;
};

class TapjoyQv : public AdMediationQv {
public:
    void Init() override;
};

// Networks whose adapters take no consent answer.
class MopubQv : public AdMediationQv {};
class FacebookQv : public AdMediationQv {};

// The eight adapters in the order they are created and told the answer.
std::vector<std::shared_ptr<AdMediationQv>> CreateMediationAdapters();
