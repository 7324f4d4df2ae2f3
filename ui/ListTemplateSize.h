#pragma once
// The size a list's cell template reports for itself, read by the layouts at initialisation.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/Log.h"
#include "ui/IUListItemView.h"

namespace QX {

// The template's IUListItemView, logged when missing.
inline IUListItemView* TemplateItemView(engine::GameObject* prefab, const std::string& listName) {
    IUListItemView* view = prefab ? prefab->GetComponent<IUListItemView>() : nullptr;
    if (!view) Log::e("List cell template without an IUListItemView:" + listName);
    return view;
}

inline engine::Vector2 TemplateItemSize(engine::GameObject* prefab, const std::string& listName) {
    IUListItemView* view = TemplateItemView(prefab, listName);
    return view ? view->GetItemSize(-1) : engine::Vector2{};
}

} // namespace QX
