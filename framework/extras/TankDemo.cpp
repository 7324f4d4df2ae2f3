/*
 * Loads the two tank templates when the factory wakes and clones one of them, picked at random, on
 * each press of A. TankManager finds the factory on its own game object in Start, asks it for a
 * tank by name, then calls move and shoot through the base pointer, so the concrete class decides
 * what is logged.
 */
#include "framework/extras/TankDemo.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(TankBase, engine::MonoBehaviour) {
    c.Field("moveSpeed", &TankBase::moveSpeed);
    c.Field("lifeValue", &TankBase::lifeValue);
}
ENGINE_CLASS(TankA, TankBase) {}
ENGINE_CLASS(TankB, TankBase) {}
ENGINE_CLASS(TankFctory, TankBase) {}
ENGINE_CLASS(TankManager, engine::MonoBehaviour) {}

void TankBase::InitTank(int speed, int life) {
    moveSpeed = speed;
    lifeValue = life;
}

void TankBase::TankMove() { engine::EngineLog::Info("坦克移动"); }
void TankBase::TankShoot() { engine::EngineLog::Info("坦克射击"); }

void TankA::TankShoot() {
    TankBase::TankShoot();
    engine::EngineLog::Info("我是坦克A");
}

void TankB::TankShoot() {
    TankBase::TankShoot();
    engine::EngineLog::Info("我是坦克B");
}

void TankFctory::Awake() {
    // Inside this class TankA and TankB mean the template members, which hide the classes of the
    // same names.
    TankA = engine::Resources::LoadTemplate("TankA");
    TankB = engine::Resources::LoadTemplate("TankB");
}

TankBase* TankFctory::CreatTank(std::string_view tankName) {
    if (tankName == "TankA") return Clone(TankA, tankName, 2, 100);
    if (tankName == "TankB") return Clone(TankB, tankName, 4, 200);
    return nullptr;
}

TankBase* TankFctory::Clone(const std::shared_ptr<const engine::Template>& tank, std::string_view name, int speed,
                            int life) {
    if (!tank) {
        engine::EngineLog::Warning("TankFctory: no template for " + std::string(name));
        return nullptr;
    }
    engine::GameObject* clone = tank->Instantiate();
    TankBase* made = clone ? clone->GetComponent<TankBase>() : nullptr;
    if (!made) {
        engine::EngineLog::Warning("TankFctory: the template " + std::string(name) + " carries no tank");
        // Destroying the clone keeps a failed creation from leaving a stray object behind.
        if (clone) engine::Object::Destroy(clone);
        return nullptr;
    }
    made->InitTank(speed, life);
    return made;
}

void TankManager::Start() {
    _TankFctory = gameObject().GetComponent<TankFctory>();
    tankList = {"TankA", "TankB"};
    // A given seed makes the sequence of picks repeatable; otherwise the random_device seed from
    // the member's initialiser stays.
    if (std::optional<std::uint32_t> seed = engine::Application::randomSeed()) m_Random.seed(*seed);
}

void TankManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::A)) return;
    TankFctory* factory = _TankFctory.get();
    if (!factory || tankList.empty()) return;
    // Both bounds are inclusive, hence size minus one: two names give 0 or 1. The empty check
    // above keeps the subtraction from wrapping round.
    std::uniform_int_distribution<std::size_t> pick(0, tankList.size() - 1);
    TankBase* tank = factory->CreatTank(tankList[pick(m_Random)]);
    if (!tank) return;
    tank->TankMove();
    tank->TankShoot();
}
