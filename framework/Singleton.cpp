/*
 * Resolves slash-separated scene paths to objects, creating missing ones on request, and makes the
 * objects for singletons without a path. The first name is looked up globally, and each later one
 * among the direct children of the object before it.
 */
#include "framework/Singleton.h"

#include <vector>

#include "engine/core/Transform.h"

namespace QX {

namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> segments;
    // Empty segments are dropped, so "a//b/" gives a and b. The views point into the caller's
    // text, which must outlive them.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        if (!segment.empty()) segments.push_back(segment);
        // Leaving here matters: npos + 1 wraps to 0, so remove_prefix would remove nothing and the
        // loop would not end.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

engine::GameObject* FindChild(engine::GameObject& parent, std::string_view name) {
    engine::Transform& transform = parent.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        engine::GameObject& child = transform.GetChild(i)->gameObject();
        if (child.name() == name) return &child;
    }
    return nullptr;
}

} // namespace

engine::GameObject* GameObjectHelper::FindGameObject(std::string_view path, bool build, bool dontDestroy) {
    engine::GameObject* current = nullptr;
    const std::vector<std::string_view> segments = SplitPath(path);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::string_view name = segments[i];
        // From the second name on current is non-null, since a miss has either returned or created
        // an object.
        engine::GameObject* found = i == 0 ? engine::GameObject::Find(name) : FindChild(*current, name);
        if (!found) {
            if (!build) return nullptr;
            found = engine::GameObject::Create(std::string(name), i == 0 ? nullptr : &current->transform());
            if (i == 0 && dontDestroy) engine::DontDestroyOnLoad(found);
        }
        current = found;
    }
    // An empty path has no segments and gives null even with build set.
    return current;
}

engine::GameObject* MonoSingleton::OwnSingletonObject(const std::string& className, bool dontDestroy) {
    engine::GameObject* object = engine::GameObject::Create("Singleton of " + className);
    if (dontDestroy) engine::DontDestroyOnLoad(object);
    return object;
}

} // namespace QX
