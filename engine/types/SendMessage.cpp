/*
 * Delivers a named call to the components of one object, using the type registry to find and
 * invoke the method.
 */
#include "engine/types/SendMessage.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

int SendMessage(GameObject& object, std::string_view method, const Json& argument) {
    int receivers = 0;
    std::vector<Ref<Component>> components;
    // Collected up front, since a receiver may add or remove components during the loop.
    for (Component* component : object.components()) components.emplace_back(component);
    for (const Ref<Component>& ref : components) {
        Component* component = ref.get(); // an earlier receiver may have destroyed it
        const ClassInfo* info = component ? TypeRegistry::Of(*component) : nullptr;
        if (!info || !info->FindMethod(method)) continue;
        // Counted before the call, so a receiver that fails still counts.
        ++receivers;
        CallGuarded([&] { TypeRegistry::Invoke(*component, method, argument); });
    }
    return receivers;
}

} // namespace engine
