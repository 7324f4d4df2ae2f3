#include "ui/MeshHolder.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "resources/LoadedAsset.h"
#include "resources/ResLoader.h"

ENGINE_CLASS(QX::MeshUpdater, engine::MonoBehaviour) {
    c.Field("m_MeshFilter", &QX::MeshUpdater::m_MeshFilter);
    c.Field("m_Render", &QX::MeshUpdater::m_Render);
    c.Field("m_AsyncLoad", &QX::MeshUpdater::m_AsyncLoad);
}

namespace QX {

namespace {

std::shared_ptr<engine::Mesh> MeshFromJson(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("vertices")) return nullptr;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->set_name(j["name"].get<std::string>());
    std::vector<engine::Vector3> vertices;
    for (const auto& v : j["vertices"])
        vertices.push_back({v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()});
    const std::size_t count = vertices.size();
    mesh->set_vertices(std::move(vertices));
    if (j.contains("uv")) {
        std::vector<engine::Vector2> uv;
        for (const auto& t : j["uv"]) uv.push_back({t.at(0).get<float>(), t.at(1).get<float>()});
        mesh->set_uv(std::move(uv));
    }
    std::vector<std::uint32_t> triangles;
    for (const auto& i : j.value("triangles", nlohmann::json::array())) {
        const auto index = i.get<std::uint32_t>();
        if (index >= count) return nullptr;
        triangles.push_back(index);
    }
    if (triangles.size() % 3 != 0 || !mesh->SetTriangles(std::move(triangles))) return nullptr;
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

std::shared_ptr<MeshHolder> MeshHolder::Parse(std::string_view text, const std::string& source) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("m_MeshList") || !j["m_MeshList"].is_array()) {
        Log::e("Not a mesh holder: " + source);
        return nullptr;
    }
    auto holder = std::make_shared<MeshHolder>();
    for (const auto& entry : j["m_MeshList"]) {
        std::shared_ptr<engine::Mesh> mesh;
        try {
            mesh = MeshFromJson(entry);
        } catch (const nlohmann::json::exception&) {
            mesh = nullptr;
        }
        if (!mesh) {
            Log::e("A mesh of " + source + " is not readable; it is left out");
            continue;
        }
        holder->m_MeshList.push_back(std::move(mesh));
    }
    return holder;
}

void MeshHolder::BuildMap() {
    m_MeshMap.emplace();
    // Of two meshes of one name the first listed is found.
    for (const auto& mesh : m_MeshList)
        if (mesh) m_MeshMap->emplace(mesh->name(), mesh);
}

std::shared_ptr<engine::Mesh> MeshHolder::Find(std::string_view name) {
    if (m_MeshList.empty()) return nullptr;
    if (!m_MeshMap) BuildMap();
    auto found = m_MeshMap->find(name);
    return found == m_MeshMap->end() ? nullptr : found->second;
}

void MeshHolder::AddMesh(std::shared_ptr<engine::Mesh> mesh) {
    if (!mesh) return;
    // The listed meshes are mapped first, so adding never drops what the holder had.
    if (!m_MeshMap) BuildMap();
    if (!m_MeshMap->emplace(mesh->name(), mesh).second) return;
    m_MeshList.push_back(std::move(mesh));
}

void MeshHolder::ClearAllMesh() {
    m_MeshList.clear();
    if (m_MeshMap) m_MeshMap->clear();
}

engine::MeshFilter* MeshUpdater::meshFilter() {
    if (!m_MeshFilter) m_MeshFilter = gameObject().GetComponent<engine::MeshFilter>();
    return m_MeshFilter.get();
}

void MeshUpdater::set_mesh(std::shared_ptr<engine::Mesh> mesh) {
    if (engine::MeshFilter* filter = meshFilter()) filter->set_sharedMesh(std::move(mesh));
}

void MeshUpdater::SetMesh(const std::string& holderName, const std::string& meshName) {
    const bool otherHolder = holderName != m_MeshHolderName;
    m_MeshHolderName = holderName;
    m_MeshName = meshName;
    // A holder that failed to load is asked for again rather than never shown.
    if (otherHolder || !m_MeshHolder) {
        LoadHolder();
        return;
    }
    set_mesh(m_MeshHolder->Find(meshName));
}

void MeshUpdater::LoadHolder() {
    m_MeshHolder.reset();
    // The holder on screen stays held until the next one is shown; one still loading when a
    // newer one is asked for is dropped. The loaders turn over before the new one is asked,
    // since a holder already loaded reports at once.
    if (m_Loader && !m_PreLoader) {
        m_PreLoader = std::move(m_Loader);
    } else if (m_Loader) {
        m_Loader->Recycle2Cache();
    }
    m_Loader = ResLoader::Allocate("MeshUpdater");
    m_Loader->Add2Load(m_MeshHolderName,
                       ResListener{this, [ref = engine::Ref<MeshUpdater>(this)](bool ok, AbstractRes& res) {
                                       if (MeshUpdater* self = ref.get()) self->OnHolderLoaded(ok, res);
                                   }});
    if (m_AsyncLoad) m_Loader->LoadAsync();
    else m_Loader->LoadSync();
}

void MeshUpdater::OnHolderLoaded(bool ok, AbstractRes& res) {
    // A result for a holder no longer asked for changes nothing.
    if (res.name() != m_MeshHolderName) return;
    const auto* text = ok ? std::any_cast<std::shared_ptr<TextAsset>>(&res.asset()) : nullptr;
    if (text && *text)
        if ((m_MeshHolder = MeshHolder::Parse((*text)->text, m_MeshHolderName)))
            set_mesh(m_MeshHolder->Find(m_MeshName));
    if (m_PreLoader) {
        m_PreLoader->Recycle2Cache();
        m_PreLoader.reset();
    }
}

void MeshUpdater::SetMaterial(const std::string& materialName) {
    // Kept while the updater lives: a loader is given back, never just dropped, and the
    // renderer shares the material it shows.
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("Temp");
    m_MaterialLoaders.push_back(loader);
    const std::any asset = loader->LoadSync(materialName);
    const auto* material = std::any_cast<std::shared_ptr<engine::Material>>(&asset);
    if (engine::Renderer* renderer = m_Render.get()) renderer->set_sharedMaterial(material ? *material : nullptr);
}

void MeshUpdater::OnDestroy() {
    for (std::shared_ptr<ResLoader>* loader : {&m_PreLoader, &m_Loader}) {
        if (!*loader) continue;
        (*loader)->Recycle2Cache();
        loader->reset();
    }
    for (const auto& loader : m_MaterialLoaders) loader->Recycle2Cache();
    m_MaterialLoaders.clear();
}

} // namespace QX
