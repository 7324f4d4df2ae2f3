/*
 * Keeps shaders findable by name after loading them through its own ResLoader. LoadAllShader
 * queues the names, OnShaderLoaded picks the shader out of each loaded resource, and AddShader
 * files it in the map that FindShader searches first.
 */
#include "resources/ResHolder.h"

#include "engine/render/Shader.h"
#include "framework/Log.h"

namespace QX {

ResHolder::ResHolder() : m_Loader(ResLoader::Allocate("ResHolder")) {}

bool ResHolder::AddRes(std::string_view name) { return m_Loader->Add2Load(name); }

void ResHolder::LoadAllShader(const std::vector<std::string>& names) {
    if (names.empty()) return;
    for (const std::string& name : names)
        m_Loader->Add2Load(name, ResListener{this, [this](bool ok, AbstractRes& res) { OnShaderLoaded(ok, res); }});
    m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoaded(bool ok, AbstractRes& res) {
    if (!ok) return;
    // The pointer form of any_cast gives null instead of throwing, so a resource that holds
    // something other than a shader is passed over.
    if (const auto* shader = std::any_cast<std::shared_ptr<engine::Shader>>(&res.asset())) AddShader(*shader);
}

void ResHolder::AddShader(std::shared_ptr<engine::Shader> shader) {
    if (!shader) return;
    // The map is made with the first shader; until then FindShader goes straight to the engine.
    if (!m_ShaderMap) m_ShaderMap.emplace();
    if (m_ShaderMap->contains(shader->name())) {
        Log::w("Already all Shader:" + shader->name());
        return;
    }
    m_ShaderMap->emplace(shader->name(), std::move(shader));
}

std::shared_ptr<engine::Shader> ResHolder::FindShader(const std::string& name) const {
    if (m_ShaderMap) {
        auto found = m_ShaderMap->find(name);
        if (found != m_ShaderMap->end()) return found->second;
    }
    return engine::Shader::Find(name);
}

} // namespace QX
