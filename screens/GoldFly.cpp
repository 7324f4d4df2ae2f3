/*
 * Borrows a light from the pools, places it on the start object, hands it to the screen's parent
 * and tweens it to the target; the tween's completion recycles it.
 */
#include "screens/GoldFly.h"

#include "engine/anim/ObjectTweens.h"
#include "engine/core/GameObject.h"
#include "resources/GameObjectPoolMgr.h"

namespace QX {

bool FlyGoldLight(engine::Transform& screen, engine::Transform& from, const engine::Transform* to, float delay,
                  float duration, bool scaledTime) {
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    engine::GameObject* light = pools ? pools->Allocate("GoldlightGolw") : nullptr;
    if (!light) return false;
    engine::Transform& transform = light->transform();
    // Parenting to the start first makes the zero position and the scale relative to it; the later
    // move to the root keeps the resulting world placement.
    transform.SetParent(&from, false);
    transform.set_localPosition({0, 0, 0});
    transform.set_localScale({2, 2, 2});
    // The screen's own parent (the UI root) outlives the screen.
    if (screen.parent()) transform.SetParent(screen.parent(), true);
    const engine::Vector3 start = transform.position();
    // Without a target the light stays at its start for the duration and is then recycled as
    // usual.
    const engine::Vector3 target = to ? engine::Vector3{to->position().x, to->position().y, 0} : start;
    engine::Ref<engine::GameObject> held(light);
    engine::TweenMove(transform, target, duration).SetDelay(delay).SetUnscaledTime(!scaledTime).OnComplete([held] {
        if (engine::GameObject* done = held.get())
            if (GameObjectPoolMgr* pool = GameObjectPoolMgr::S()) pool->Recycle(done);
    });
    return true;
}

} // namespace QX
