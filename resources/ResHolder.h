#pragma once
// The resources that stay for the whole run: one loader that is never released, and the
// shaders it loaded, by name.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/TSingleton.h"
#include "resources/ResLoader.h"

namespace engine {
class Shader;
}

namespace QX {

class ResHolder : public TSingleton<ResHolder> {
public:
    ResHolder();

    ResLoader& loader() { return *m_Loader; }
    // As the loader's Add2Load without a listener.
    bool AddRes(std::string_view name);
    // Adds each name with the shader listener and starts an asynchronous load; an empty list
    // does nothing.
    void LoadAllShader(const std::vector<std::string>& names);
    // A second shader of a name already held is refused with a warning.
    void AddShader(std::shared_ptr<engine::Shader> shader);
    // The held shader of that name, else the engine's shader of that name, else none.
    std::shared_ptr<engine::Shader> FindShader(const std::string& name) const;

private:
    void OnShaderLoaded(bool ok, AbstractRes& res);

    std::shared_ptr<ResLoader> m_Loader;
    std::optional<std::map<std::string, std::shared_ptr<engine::Shader>>> m_ShaderMap;
};

} // namespace QX
