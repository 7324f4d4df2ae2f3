/*
 * Forwards scene requests to the running engine and walks the root lists of its active and kept
 * scenes, the walk on which the header's component searches are built.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (auto& root : roots_) roots.push_back(root.get());
    return roots;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

void SceneManager::LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }

void SceneManager::SetSceneBuilder(SceneBuilder builder) { Engine::Current().SetSceneBuilder(std::move(builder)); }

void DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    // A component stands for the game object it sits on. Null, or an object that is neither kind,
    // leaves gameObject null and is ignored.
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->gameObject();
    if (!gameObject || gameObject->isDying()) return;
    if (gameObject->transform().parent()) {
        EngineLog::Warning("DontDestroyOnLoad only works for root objects: '" + gameObject->name() + "'");
        return;
    }
    Engine::Current().KeepAcrossLoads(*gameObject);
}

void VisitActiveObjects(const std::function<bool(GameObject&)>& visit) {
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.activeScene(), &engine.keptScene()}) {
        // Indexed, with the size read again each time, because a visit that adds roots may
        // reallocate the vector and invalidate an iterator.
        for (std::size_t i = 0; i < scene->roots_.size(); ++i) {
            if (!scene->roots_[i]->VisitSubtree(false, visit)) return;
        }
    }
}

} // namespace engine
