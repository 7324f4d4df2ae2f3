#pragma once
// Shaders by name: the asset of a registered resource, or the engine's lookup.
#include <memory>
#include <string>

namespace engine {
class Shader;
}

namespace QX {

class ShaderFinder {
public:
    // The shader held by the resource registered under the name, never loading it; none
    // (logged) when there is no such resource or it holds something else. An unsupported
    // shader is logged and still returned.
    static std::shared_ptr<engine::Shader> FindShaderByFileName(const std::string& name);
    // The resource holder's shader of that name, else the engine's.
    static std::shared_ptr<engine::Shader> FindShader(const std::string& name);
};

} // namespace QX
