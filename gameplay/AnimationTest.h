#pragma once
// The player of the knife model's two clips: the blow-up of a breaking stone and the lift
// onto the pillow. It takes the clip player of its own object when it wakes and stops it.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "framework/Singleton.h"

namespace QX {

class AnimationTest : public TMonoSingleton<AnimationTest> {
public:
    static constexpr const char* kBloomUp = "KnifeBloomUp";
    static constexpr const char* kReceive = "KnifeReceive";

    void Awake() override;
    // "Stone1" plays the blow-up, "Pillow" the lift; any other name the current clip.
    void PlayAnim(const std::string& name);

    engine::Ref<engine::Animation> m_Anim;
};

} // namespace QX
