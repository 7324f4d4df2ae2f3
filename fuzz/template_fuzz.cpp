// Templates of the engine's own components: a refused template or a whole instance, which is
// then destroyed; never an exception or a half-built object left behind.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine& engine = (fuzzing::QuietLog(), fuzzing::Engine());
    std::shared_ptr<const engine::Template> parsed =
        engine::Template::Parse(std::string(fuzzing::Text(data, size)), "fuzz.json");
    if (!parsed) return 0;
    engine::Object::Destroy(parsed->Instantiate(nullptr, false));
    engine.Frame();
    return 0;
}
