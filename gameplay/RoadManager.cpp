/*
 * Scrolls the road by moving this object's own transform along +z on each fixed step; segments and
 * background copies ride along below it and are recycled by placing them further back. InitRoad
 * lays the segments and fills the speed table, and CreateBg rebuilds the background for the
 * current level and mode. The lists are never reordered: m_RoadId and m_BgId are ring indexes of
 * the frontmost item. AddSpeed chooses the speed level, and FixedUpdate reads the resulting
 * m_RoadSpeed.
 */
#include "gameplay/RoadManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/types/Instantiate.h"
#include "engine/render/RenderFields.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "framework/Timer.h"
#include "gameplay/CameraControl.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "gameplay/TemplateLoad.h"
#include "resources/GameObjectPoolMgr.h"

ENGINE_CLASS(QX::RoadManager, engine::MonoBehaviour) {
    c.Field("m_RoadHeight", &QX::RoadManager::m_RoadHeight);
    c.Field("m_StayMaxSpeed", &QX::RoadManager::m_StayMaxSpeed);
    c.Field("m_Background", &QX::RoadManager::m_Background);
    c.Field("m_RoadMat", &QX::RoadManager::m_RoadMat);
}

namespace QX {
namespace {

constexpr const char* kRoad = "Road";
constexpr int kBackgroundCopies = 4;
constexpr int kTopSpeedLevel = 4;

int CurrentLevel() {
    PlayerInfo* player = PlayerInfoMgr::data();
    return player ? player->GetCurrentLevel() : 1;
}

bool Aggressive() {
    const PlayerInfo* player = PlayerInfoMgr::data();
    return player && player->GetModeType() == ModeType::Aggresive;
}

} // namespace

// Dressings repeat every eight levels: level 11 falls in slot 3 and gets background 1, length
// 16.842 and material 1. Slots 0, 1, 4 and 5 have no background, shown by -1. Aggressive mode
// takes background 4 at every level but keeps the level's road material.
RoadManager::Dressing RoadManager::DressingOf(int level, bool aggressive) {
    static constexpr int kMaterial[8] = {0, 0, 0, 1, 0, 1, 1, 1};
    // C++ keeps the sign in %, so the added 8 brings a negative level into 0 to 7: -3 gives 5.
    const int slot = ((level % 8) + 8) % 8;
    Dressing dressing{-1, 0, kMaterial[slot]};
    if (aggressive) {
        dressing.background = 4;
        dressing.length = 14.696f;
        return dressing;
    }
    switch (slot) {
    case 2: dressing.background = 0, dressing.length = 11; break;
    case 3: dressing.background = 1, dressing.length = 16.842f; break;
    case 6: dressing.background = 2, dressing.length = 20.38f; break;
    case 7: dressing.background = 3, dressing.length = 14.873f; break;
    default: break;
    }
    return dressing;
}

bool RoadManager::HasBackground() const { return DressingOf(m_Level, Aggressive()).background >= 0; }

void RoadManager::InitRoad(int, const ObjectArray&) {
    Respawn();
    Move();
    // Gives 2.3, 2.6, 2.9, 3.2 and 3.5 for levels 0 to 4. m_RoadSpeed keeps its own value until
    // AddSpeed first reads the table.
    for (int i = 0; i < kSpeedLevels; ++i) m_RoadSpeedList[i] = static_cast<float>(i + 1) * 0.3f + 2.0f;
}

void RoadManager::Respawn() {
    m_IsMaxSpeed = false;
    // Must be set before the segments are laid, since CheckRoadMat picks their material from
    // m_Level.
    m_Level = CurrentLevel();
    m_ResLoader = ResLoader::Allocate("RoadManager");
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    if (!pools) return;
    pools->AddPool(kRoad, LoadTemplate(*m_ResLoader, kRoad), 3, 1);
    for (int index = 0; index < m_RoadNum; ++index) {
        engine::GameObject* segment = pools->Allocate(kRoad);
        // Added even when the pool gave nothing, so that list positions keep matching segment
        // numbers.
        m_RoadList.emplace_back(segment);
        if (!segment) continue;
        segment->transform().SetParent(&transform(), false);
        // With the default sizes the segments stand at local z 7, -15 and -37, index 0 foremost.
        segment->transform().set_localPosition({0, 0, m_RoadFirstPos - static_cast<float>(index) * m_RoadLenth});
        CheckRoadMat(index);
    }
}

void RoadManager::Move() {
    if (m_RoadList.empty()) return;
    engine::GameObject* front = m_RoadList[m_RoadId % m_RoadList.size()].get();
    // Tests the world position, because scrolling moves the parent and leaves the segment's local
    // position unchanged.
    if (!front || front->transform().position().z < m_RoadLenth) return;
    // In a ring of three, two past the front is the rearmost segment: with m_RoadId 1 that is
    // index 0. The first recycling therefore puts segment 0 at -37 - 22 = -59.
    const engine::GameObject* last = m_RoadList[(m_RoadId + 2) % m_RoadNum].get();
    const float behind =
        (last ? last->transform().localPosition().z : front->transform().localPosition().z) - m_RoadLenth;
    front->transform().set_localPosition({0, 0, behind});
    CheckRoadMat(m_RoadId);
    m_RoadId = (m_RoadId + 1) % m_RoadNum;
}

void RoadManager::FixedUpdate() {
    if (m_RoadList.empty()) return;
    transform().Translate(engine::Vector3{0, 0, 1} * (engine::Time::fixedDeltaTime() * m_RoadSpeed));
    Move();
    if (HasBackground()) MoveBackground();
}

void RoadManager::MoveBackground() {
    // Without a full set of copies the ring indexes below would not be valid; a level with no
    // background leaves the list empty.
    if (m_BackGroundList.size() != kBackgroundCopies) return;
    engine::GameObject* next = m_BackGroundList[(m_BgId + 1) % kBackgroundCopies].get();
    engine::GameObject* front = m_BackGroundList[m_BgId].get();
    const engine::GameObject* last = m_BackGroundList[(m_BgId + 3) % kBackgroundCopies].get();
    // The front copy moves back only once the copy behind it has reached world z 0.
    if (!next || !front || !last || next->transform().position().z < 0) return;
    const engine::Vector3 own = front->transform().localPosition();
    front->transform().set_localPosition({own.x, own.y, last->transform().localPosition().z - m_BgLength});
    m_BgId = (m_BgId + 1) % kBackgroundCopies;
}

void RoadManager::CreateBg() {
    for (const auto& copy : m_BackGroundList)
        if (engine::GameObject* object = copy.get()) engine::Object::Destroy(object);
    m_BackGroundList.clear();
    // New copies are laid from the front starting at index 0, so the ring has to start there too.
    m_BgId = 0;
    m_Level = CurrentLevel();
    const Dressing dressing = DressingOf(m_Level, Aggressive());
    // Stays null for a level without a background or an index beyond the serialized list; the old
    // copies are then gone and none replace them.
    const engine::GameObject* form =
        dressing.background >= 0 && dressing.background < static_cast<int>(m_Background.size())
            ? m_Background[dressing.background].get()
            : nullptr;
    engine::Transform* holder = transform().Find("BackGround");
    if (form && holder) {
        m_BgLength = dressing.length;
        const engine::Vector3 place = form->transform().localPosition();
        for (int i = 0; i < kBackgroundCopies; ++i) {
            engine::GameObject* copy = engine::Instantiate(form, holder);
            copy->SetActive(true);
            // Copies start from world z 7 however far the road has scrolled: a length of 11 gives
            // 7, -4, -15 and -26.
            copy->transform().set_position({place.x, place.y, 7 - static_cast<float>(i) * m_BgLength});
            m_BackGroundList.emplace_back(copy);
        }
    }
    // Applies the new level's material to the segments at once instead of waiting for each to be
    // recycled.
    for (int i = 0; i < m_RoadNum; ++i) CheckRoadMat(i);
}

void RoadManager::CheckRoadMat(int i) {
    if (i < 0 || i >= static_cast<int>(m_RoadList.size())) return;
    engine::GameObject* segment = m_RoadList[i].get();
    // The material depends on the level alone, so passing false is right in either mode.
    const int material = DressingOf(m_Level, false).roadMaterial;
    if (!segment || material >= static_cast<int>(m_RoadMat.size()) || !m_RoadMat[material]) return;
    if (auto* renderer = segment->GetComponent<engine::MeshRenderer>())
        renderer->set_sharedMaterial(m_RoadMat[material]);
}

// A stopped road stays stopped, as nothing happens at speed 0 or below. A chop can only raise the
// level, up to 4; a num of 5 changes no level and plays its sound once, until a later raise rearms
// it. A release takes the level from the knife's hold time and so can lower it.
void RoadManager::AddSpeed(int num, bool b) {
    if (m_RoadSpeed <= 0) return;
    if (b) {
        StaySpeedMax();
        if (num <= kTopSpeedLevel && m_SpeedLevel < num) {
            m_Is5Sound = false;
            if (SoundControl* sounds = SoundControl::S()) sounds->PlayCombSound(num);
            m_SpeedLevel = num;
            EventSystem::S().Send(EventID::TanText);
            if (m_SpeedLevel == kTopSpeedLevel) {
                if (CameraControl* camera = CameraControl::S()) camera->PlaySpeedMax();
                if (LevelManager* level = LevelManager::S()) level->CheckTaskCount("MaxSpeed", 0);
            }
        } else if (num == kTopSpeedLevel + 1 && !m_Is5Sound) {
            m_Is5Sound = true;
            if (SoundControl* sounds = SoundControl::S()) sounds->PlayCombSound(num);
        }
    } else {
        const KnifeManager* knife = KnifeManager::S();
        const float held = knife ? knife->m_DurCutTime : 0;
        // Whole seconds, limited to 0 to 4: a hold of 2.7 gives level 2, and no knife gives 0.
        m_SpeedLevel = std::clamp(static_cast<int>(std::trunc(held)), 0, kTopSpeedLevel);
    }
    m_SpeedLevel = std::clamp(m_SpeedLevel, 0, kSpeedLevels - 1);
    m_RoadSpeed = m_RoadSpeedList[m_SpeedLevel];
}

void RoadManager::StaySpeedMax() {
    m_IsMaxSpeed = true;
    // Dropping the earlier timer makes each chop restart the full stay, so an old end cannot clear
    // the flag early.
    if (m_TimeId != -1) Timer::Cancel(m_TimeId);
    Timer* timer = Timer::S();
    m_TimeId = timer ? timer->Post2Really(Run<int>(this, &RoadManager::OnStaySpeedMaxEnd), m_StayMaxSpeed) : -1;
}

} // namespace QX
