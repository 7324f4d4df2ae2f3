#pragma once
// The play scene's fixed dressing: BackGroundManager shows the backdrop and sets the fog
// colour of the current level number (by its rest modulo 8) and mode. Two trigger behaviours
// that a scene may place copy a prepared object when something enters their volume.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "framework/Singleton.h"
#include "gameplay/PlayerInfo.h"

namespace QX {

class BackGroundManager : public TMonoSingleton<BackGroundManager> {
public:
    static constexpr float kFogEnd = 9.5f;
    static constexpr int kBackdrops = 5;

    // The look of the current level and mode.
    void ChangeBg();

    // The backdrop index of a level (none: -1) and its fog colour.
    struct Look {
        int background = -1;
        engine::Color fog;
    };
    static Look LookOf(int level, ModeType mode);

    std::vector<engine::Ref<engine::GameObject>> m_Background;
    int m_Level = 0;
};

// Every collisionMaxNum-th entry into the trigger makes a copy of the prepared object in its
// place, which lives desTime seconds of game time.
class CollisionEnterCreate : public engine::MonoBehaviour, public engine::ITriggerListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::GameObject> createGameObject;
    int collisionMaxNum = 1;
    float desTime = 1;
    int collisionNum = 0;

protected:
    void OnEnable() override;

private:
    engine::Routine DestroyLater(engine::Ref<engine::GameObject> copy);
    bool m_Prepared = false;
};

// Every entry into the trigger leaves a copy of the prepared object where this object stands.
class DesGameObject : public engine::MonoBehaviour, public engine::ITriggerListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::GameObject> createGameObject;
};

} // namespace QX
