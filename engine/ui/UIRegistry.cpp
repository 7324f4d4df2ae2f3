/*
 * Holds one engine's shared UI state and answers lookups into it for the rest of the UI code. A
 * static registration gives the UI slot a factory for the registry, after which code reaches it
 * through Find or Get. PartsOf sorts an object's components by UI type and caches the result until
 * the object's component version changes. NoteFontInUse and ListsOf go through Find, so without an
 * engine they do nothing or return null.
 */
#include "engine/ui/UIRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const SubsystemRegistration registration(SubsystemSlot::UI, [](Engine&) -> std::unique_ptr<Subsystem> {
    return std::make_unique<UIRegistry>();
});

} // namespace

UIRegistry::UIRegistry() = default;
UIRegistry::~UIRegistry() = default;

UIRegistry* UIRegistry::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findSubsystem<UIRegistry>() : nullptr;
}

UIRegistry& UIRegistry::Get() { return Engine::Current().subsystem<UIRegistry>(); }

// The key packs the handle's index above its generation: index 3 with generation 2 gives
// 0x300000002. An object that reuses an index under a new generation therefore gets its own entry.
UIRegistry::ObjectParts& UIRegistry::PartsOf(const GameObject& object) {
    Handle handle = object.handle();
    ObjectParts& parts = partsByObject[(static_cast<std::uint64_t>(handle.index) << 32) | handle.generation];
    // Marked before the early return, so an object whose cached parts are still valid also counts
    // as seen in this pass.
    parts.seenInPass = passNumber;
    if (parts.version == object.componentsVersion()) return parts;
    parts.version = object.componentsVersion();
    parts.rect = nullptr;
    parts.mask = nullptr;
    parts.canvases.clear();
    parts.graphics.clear();
    parts.rectMasks.clear();
    parts.layoutGroups.clear();
    for (Component* component : object.components()) {
        // The first RectTransform and the first Mask win, while the other kinds are collected in
        // component order. One component can land in several fields, since each cast is tried
        // independently.
        if (auto* rect = dynamic_cast<RectTransform*>(component); rect && !parts.rect) parts.rect = rect;
        if (auto* mask = dynamic_cast<Mask*>(component); mask && !parts.mask) parts.mask = mask;
        if (auto* canvas = dynamic_cast<Canvas*>(component)) parts.canvases.push_back(canvas);
        if (auto* graphic = dynamic_cast<Graphic*>(component)) parts.graphics.push_back(graphic);
        if (auto* rectMask = dynamic_cast<RectMask2D*>(component)) parts.rectMasks.push_back(rectMask);
        if (auto* group = dynamic_cast<LayoutGroup*>(component)) parts.layoutGroups.push_back(group);
    }
    return parts;
}

void UIRegistry::NoteFontInUse(const std::shared_ptr<Font>& font) {
    UIRegistry* ui = Find();
    if (!ui || !font) return;
    // A known font returns early and keeps its recorded atlas version, so a later rebuild still
    // shows as a difference. The expiry test matters because a new font can be allocated at the
    // address of a freed one; such a stale entry is erased before the new one is added.
    for (const FontInUse& known : ui->fontsInUse)
        if (known.key == font.get() && !known.font.expired()) return;
    std::erase_if(ui->fontsInUse, [&](const FontInUse& known) { return known.key == font.get(); });
    ui->fontsInUse.push_back({font, font.get(), font->atlasVersion()});
}

const UIRegistry::CanvasLists* UIRegistry::ListsOf(const Canvas& canvas) {
    UIRegistry* ui = Find();
    if (!ui) return nullptr;
    auto it = ui->listsByCanvas.find(&canvas);
    return it == ui->listsByCanvas.end() ? nullptr : &it->second;
}

} // namespace engine
