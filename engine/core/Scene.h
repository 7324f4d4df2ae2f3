#pragma once
// Scenes own their root objects. Two are loaded: the active scene and the one that keeps
// the objects marked DontDestroyOnLoad across scene loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Visits active objects of every loaded scene, active scene first, depth first; visit
// returns false to stop.
void VisitActiveObjects(const std::function<bool(GameObject&)>& visit);

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend void VisitActiveObjects(const std::function<bool(GameObject&)>& visit);
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
public:
    static Scene& GetActiveScene();
    // Destroys every object of the active scene (the kept ones stay), starts a new scene of
    // that name and lets the scene builder fill it.
    static void LoadScene(const std::string& name);
    // The builder creates a named scene's objects (templates register one); false when it
    // does not know the scene.
    using SceneBuilder = std::function<bool(const std::string& name)>;
    static void SetSceneBuilder(SceneBuilder builder);
};

// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(Object* object);

// The first component of type T (subclasses count) on an active object.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    VisitActiveObjects([&](GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    VisitActiveObjects([&](GameObject& object) {
        for (T* t : object.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

} // namespace engine
