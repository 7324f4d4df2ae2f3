/*
 * The first Awake records its game object and exempts it from scene unloading; a later one finds
 * Instance set and destroys its own object.
 */
#include "platform/LoadLevelUnDestroyQv.h"

#include "engine/core/Scene.h"
#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(LoadLevelUnDestroyQv, engine::MonoBehaviour) {}

void LoadLevelUnDestroyQv::Awake() {
    if (Instance) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    Instance = &gameObject();
    engine::DontDestroyOnLoad(&gameObject());
}
