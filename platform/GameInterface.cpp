#include "platform/GameInterface.h"

void GameImp::Reward(const std::string&) {
    if (!rewardAction) return;
    // Taken before it runs, so a throwing action cannot pay twice.
    QX::Run<> action = std::move(rewardAction);
    rewardAction = nullptr;
    action();
}
