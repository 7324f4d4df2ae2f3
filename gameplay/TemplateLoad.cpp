/*
 * Turns a loaded text asset into a parsed object template and feeds it to the scene-object pools;
 * each function builds on the one before it.
 */
#include "gameplay/TemplateLoad.h"

#include "resources/GameObjectPoolMgr.h"
#include "resources/LoadedAsset.h"

namespace QX {

std::shared_ptr<const engine::Template> TemplateOf(const std::any& asset, const std::string& name) {
    // The pointer form of any_cast yields null for another type instead of throwing, so foreign
    // assets end as null.
    const auto* text = std::any_cast<std::shared_ptr<TextAsset>>(&asset);
    if (!text || !*text) return nullptr;
    return engine::Template::Parse((*text)->text, name);
}

std::shared_ptr<const engine::Template> LoadTemplate(ResLoader& loader, const std::string& name) {
    return TemplateOf(loader.LoadSync(name), name);
}

void AddTemplatePool(ResLoader& loader, const std::string& name, int maxIdle, int initCount) {
    if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S())
        pools->AddPool(name, LoadTemplate(loader, name), maxIdle, initCount);
}

} // namespace QX
