#pragma once
// The play-scene singleton of the moving road: three segments that scroll towards the knife
// along +z on the fixed step and jump behind the rearmost one once they have passed, the
// scrolling background copies of the level, and the road speed of its five speed levels.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "framework/ObjectArray.h"
#include "framework/Singleton.h"
#include "resources/ResLoader.h"

namespace QX {

class RoadManager : public TMonoSingleton<RoadManager> {
public:
    static constexpr int kSpeedLevels = 5;

    void InitMgr() { InitRoad(0, {}); }
    void InitRoad(int key, const ObjectArray& args);
    void Respawn();
    // One recycling check of the front segment.
    void Move();
    // The level's scrolling background and road materials (also after a mode switch).
    void CreateBg();
    void CheckRoadMat(int i);
    // A chop (b) with the hold's whole seconds, or a release tick (num -1): the speed level
    // follows the hold, and the speed the level.
    void AddSpeed(int num, bool b);
    void StaySpeedMax();

    void FixedUpdate() override;

    std::shared_ptr<ResLoader> m_ResLoader;
    float m_RoadLenth = 22;
    float m_RoadFirstPos = 7;
    std::vector<engine::Ref<engine::GameObject>> m_RoadList;
    int m_RoadNum = 3;
    int m_RoadId = 0;
    float m_BgLength = 0;
    std::vector<engine::Ref<engine::GameObject>> m_BackGroundList;
    int m_BgId = 0;
    std::array<float, kSpeedLevels> m_RoadSpeedList{};
    float m_RoadSpeed = 2;
    float m_RoadHeight = 0;
    int m_SpeedLevel = 0;
    float m_StayMaxSpeed = 1;
    std::vector<engine::Ref<engine::GameObject>> m_Background;
    std::vector<std::shared_ptr<engine::Material>> m_RoadMat;
    bool m_IsMaxSpeed = false;
    int m_TimeId = -1;
    int m_Level = 0;
    bool m_Is5Sound = false;

private:
    // The background of the level: its template index and copy length, or none.
    struct Dressing {
        int background = -1;
        float length = 0;
        int roadMaterial = 0;
    };
    static Dressing DressingOf(int level, bool aggressive);
    bool HasBackground() const;
    void MoveBackground();
    void OnStaySpeedMaxEnd(int) {
        m_IsMaxSpeed = false;
        m_TimeId = -1;
    }
};

} // namespace QX
