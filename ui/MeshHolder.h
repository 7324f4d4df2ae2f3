#pragma once
// Named meshes in one settings asset, and the component that shows one of them, loading the
// holder by name and letting the previous holder go only once the next one is shown.
// A holder asset is JSON: {"m_MeshList": [{"name": "Tri", "vertices": [[x, y, z], ...],
// "uv": [[u, v], ...], "triangles": [0, 1, 2, ...]}]}; uv may be left out.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshFilter;
class Renderer;
} // namespace engine

namespace QX {

class AbstractRes;
class ResLoader;

class MeshHolder {
public:
    // None (logged with the source) when the text is not a holder.
    static std::shared_ptr<MeshHolder> Parse(std::string_view text, const std::string& source);

    bool isEmpty() const { return m_MeshList.empty(); }
    std::shared_ptr<engine::Mesh> Find(std::string_view name);
    // A mesh whose name is held already is refused; the listed meshes are kept.
    void AddMesh(std::shared_ptr<engine::Mesh> mesh);
    void ClearAllMesh();
    const std::vector<std::shared_ptr<engine::Mesh>>& meshList() const { return m_MeshList; }

private:
    void BuildMap();

    std::vector<std::shared_ptr<engine::Mesh>> m_MeshList;
    std::optional<std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>>> m_MeshMap;
};

class MeshUpdater : public engine::MonoBehaviour {
public:
    engine::MeshFilter* meshFilter();
    void set_mesh(std::shared_ptr<engine::Mesh> mesh);
    void SetMesh(const std::string& holderName, const std::string& meshName);
    void SetMaterial(const std::string& materialName);
    MeshHolder* meshHolder() const { return m_MeshHolder.get(); }
    // Holders held: the one shown and, while the next one loads, the previous one.
    int holdersHeld() const { return (m_Loader ? 1 : 0) + (m_PreLoader ? 1 : 0); }

    engine::Ref<engine::MeshFilter> m_MeshFilter;
    engine::Ref<engine::Renderer> m_Render;
    bool m_AsyncLoad = false;

protected:
    void OnDestroy() override;

private:
    void LoadHolder();
    void OnHolderLoaded(bool ok, AbstractRes& res);

    std::shared_ptr<ResLoader> m_Loader;
    std::shared_ptr<ResLoader> m_PreLoader;
    std::shared_ptr<MeshHolder> m_MeshHolder;
    std::string m_MeshName;
    std::string m_MeshHolderName;
    std::vector<std::shared_ptr<ResLoader>> m_MaterialLoaders;
};

} // namespace QX
