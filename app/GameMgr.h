#pragma once
// The game root: the one module manager that holds the game's modules. It lives at
// "[Game]/GameMgr" and is made by the application manager at the end of its start. It opens
// the logo at creation and starts the start process on its first frame; once both have
// reported, play starts and the home screen opens. At quit it records when the player left.
#include <cstdint>

#include "framework/AbstractActor.h"
#include "framework/Singleton.h"

namespace QX {

class GameMgr : public AbstractModuleMgr, public ISingleton {
public:
    // The root, found in the scene or made at its path; no lock, main thread only. None
    // while the application quits.
    static GameMgr* S();

    void InitGameMgr();
    void OnSingletonInit() override {}

    std::int32_t CutSpeedSkillRate() const { return m_CutSpeedSkillRate; }
    void set_CutSpeedSkillRate(std::int32_t value) { m_CutSpeedSkillRate = value; }

    // The two start conditions; play starts with the second.
    void OnLogoPanelFinish();
    void OnStartProcessFinish();

    // How many of the two start conditions have reported.
    std::int32_t gameplayInitSchedule() const { return m_GameplayInitSchedule; }

    static constexpr const char* kLaunchKey = "Launch";

protected:
    void OnActorAwake() override;
    void OnActorStart() override;
    void OnApplicationQuit() override;

private:
    void ShowLogoPanel();
    void TryStartGameplay();
    // On a later launch: the offer panel opens while a weapon is locked.
    void OpenOfferUnlessAllOwned();

    std::int32_t m_GameplayInitSchedule = 0;
    std::int32_t m_CutSpeedSkillRate = 1;

    static inline engine::Ref<GameMgr> s_Instance;
};

template <>
struct TMonoSingletonAttribute<GameMgr> {
    static constexpr std::string_view AbsolutePath = "[Game]/GameMgr";
};

} // namespace QX
