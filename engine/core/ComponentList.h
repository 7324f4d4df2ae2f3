#pragma once
// Registries of components (enabled cameras, canvases, raycasters): a component is listed
// once however often it is enabled, and unlisted wherever it stands.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

} // namespace engine
