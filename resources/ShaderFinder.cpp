/*
 * Answers shader lookups by two independent routes, the resource manager and the resource holder,
 * and keeps no state of its own.
 */
#include "resources/ShaderFinder.h"

#include "engine/render/Shader.h"
#include "framework/Log.h"
#include "resources/ResHolder.h"
#include "resources/ResMgr.h"

namespace QX {

std::shared_ptr<engine::Shader> ShaderFinder::FindShaderByFileName(const std::string& name) {
    ResMgr* mgr = ResMgr::S();
    // A missing manager takes the same logged path as a missing asset.
    std::shared_ptr<engine::Shader> shader = mgr ? mgr->GetAsset<engine::Shader>(name) : nullptr;
    if (!shader) {
        Log::e("Not Find Shader:" + name);
        return nullptr;
    }
    if (!shader->isSupported()) Log::e("Shader Not Support:" + name);
    return shader;
}

std::shared_ptr<engine::Shader> ShaderFinder::FindShader(const std::string& name) {
    return ResHolder::S().FindShader(name);
}

} // namespace QX
