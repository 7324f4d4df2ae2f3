// Animation clips and animator controllers from template JSON: a clip, a controller or a
// refusal with its reason, never an exception.
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzzing::QuietLog(), true);
    (void)quiet;
    const engine::Json json = engine::Json::parse(fuzzing::Text(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    std::string error;
    engine::AnimationClip::Parse(json, error);
    engine::AnimatorController::Parse(json, error);
    return 0;
}
