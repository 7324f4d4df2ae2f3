/*
 * Looks up a child transform by name and, in the templates, a component on it or below it. The
 * GameObject overloads only turn the parent into its transform, or null, and hand over to the
 * Transform ones, where null handling and logging are settled. Callers get null for a miss and
 * have to test for it.
 */
#pragma once
// Children and their components by a path of names below a parent, with an error line for
// whatever is missing.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/Log.h"

namespace QX {

class UIFinder {
public:
    static engine::Transform* FindTransform(engine::Transform* parent, const std::string& name) {
        // A null parent returns without a log line; only a missing child is logged.
        if (!parent) return nullptr;
        engine::Transform* child = parent->Find(name);
        if (!child) Log::e("Error Not Find Obj:" + name);
        return child;
    }

    template <class T>
    static T* Find(engine::Transform* parent, const std::string& name) {
        // Here a null parent counts as a missing child and is logged under the child's name. A
        // child that lacks the component gives null without a log line.
        engine::Transform* child = parent ? parent->Find(name) : nullptr;
        if (!child) {
            Log::e("Error Not Find Compoment:" + name);
            return nullptr;
        }
        return child->gameObject().GetComponent<T>();
    }
    template <class T>
    static T* Find(engine::GameObject* parent, const std::string& name) {
        return Find<T>(parent ? &parent->transform() : nullptr, name);
    }

    template <class T>
    static T* FindInChild(engine::Transform* parent, const std::string& childName, const std::string& nodeName) {
        engine::Transform* child = FindTransform(parent, childName);
        if (!child) return nullptr;
        engine::Transform* node = child->Find(nodeName);
        T* found = node ? node->gameObject().GetComponent<T>() : nullptr;
        // One line covers both a missing node and a node without the component.
        if (!found) Log::e("Error Not Find Compoment:" + nodeName);
        return found;
    }
    template <class T>
    static T* FindInChild(engine::GameObject* parent, const std::string& childName, const std::string& nodeName) {
        return FindInChild<T>(parent ? &parent->transform() : nullptr, childName, nodeName);
    }

    template <class T>
    static T* FindInChildChildren(engine::Transform* parent, const std::string& childName, bool includeInactive) {
        engine::Transform* child = FindTransform(parent, childName);
        if (!child) {
            // For a missing child this follows the line FindTransform has logged; for a null
            // parent it is the only one.
            Log::e("Error Not Find:" + childName);
            return nullptr;
        }
        return child->gameObject().GetComponentInChildren<T>(includeInactive);
    }
};

} // namespace QX
