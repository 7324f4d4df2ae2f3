/*
 * Finds the Animation on its own object, stops it on waking, and later plays a clip picked by
 * name. Without that component both steps do nothing.
 */
#include "gameplay/AnimationTest.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::AnimationTest, engine::MonoBehaviour) {}

namespace QX {

void AnimationTest::Awake() {
    m_Anim = engine::Ref<engine::Animation>(gameObject().GetComponent<engine::Animation>());
    if (engine::Animation* anim = m_Anim.get()) anim->Stop();
}

void AnimationTest::PlayAnim(const std::string& name) {
    engine::Animation* anim = m_Anim.get();
    if (!anim) return;
    if (name == "Stone1") anim->set_clip(kBloomUp);
    else if (name == "Pillow") anim->set_clip(kReceive);
    anim->Play();
}

} // namespace QX
