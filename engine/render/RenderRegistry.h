#pragma once
// What the render module keeps for one engine: the scene's lighting and fog, the enabled
// cameras, the enabled renderers and the draw sources and overlays hooked into the pipeline;
// the shaders by name, the pool of temporary render targets and the target in use; the
// screen's area of the drawable and what screen passes draw with. Cameras and renderers leave
// their list when disabled and again when freed, so no list keeps a freed one whatever order
// the hooks run in. GPU objects made here go with the engine, so a later engine makes its own
// on its own context.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

class Camera;
class Renderer;

class RenderRegistry : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Render;
    // The running engine's, or null without one.
    static RenderRegistry* Find();
    // The same; throws std::logic_error without one.
    static RenderRegistry& Get();
    RenderRegistry();

    RenderSettings settings;
    std::vector<Camera*> cameras; // in order of enabling
    std::vector<Renderer*> renderers;
    int nextHookId = 1;
    std::vector<std::pair<int, RenderPipeline::DrawSource>> sources;
    std::vector<std::pair<int, RenderPipeline::Overlay>> overlays;

    std::map<std::string, std::shared_ptr<Shader>> shaders; // the built-ins and those registered
    struct PooledTarget {
        std::shared_ptr<RenderTexture> texture;
        bool lent = false;
    };
    std::vector<PooledTarget> temporaryTargets;
    RenderTexture* activeTarget = nullptr; // null: the screen
    std::optional<Rect> screenArea;        // unset: the whole drawable
    std::unique_ptr<Mesh> screenQuad;      // what screen passes draw, made on first use
    std::unique_ptr<Material> plainCopy;   // a screen pass without a material of its own
    // What unset texture properties sample, made on first use.
    struct DefaultTextures {
        std::shared_ptr<Texture2D> black, white, softDot;
    };
    DefaultTextures defaultTextures;
};

} // namespace engine
