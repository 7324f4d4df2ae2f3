#pragma once
// The game's answers to the ads layer: what a rewarded ad pays (the reward action the last
// rewarded request stored) and what the first loaded interstitial starts.
#include <memory>
#include <string>

#include "framework/Run.h"

class GameInterface {
public:
    virtual ~GameInterface() = default;

    static inline std::shared_ptr<GameInterface> gameInterface;
    // The reward action of the current rewarded request and the number passed with it.
    static inline QX::Run<> rewardAction;
    static inline int fr = -1;

    // A rewarded ad was earned; `rewardItem` is the message that said so.
    virtual void Reward(const std::string& rewardItem) { (void)rewardItem; }
    // The first interstitial of the process has loaded.
    virtual void StartAd() {}

    static void SetInterface(std::shared_ptr<GameInterface> gi) { gameInterface = std::move(gi); }
};

// The game's implementation: an earned reward runs the stored reward action once.
class GameImp : public GameInterface {
public:
    void Reward(const std::string& rewardItem) override;
};

// Installed by the ads test screen, so rewards earned there do nothing.
class GameImpTest : public GameInterface {};
