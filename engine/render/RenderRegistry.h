#pragma once
// What the render module keeps for one engine: the scene's lighting and fog, the enabled
// cameras, the enabled renderers and the draw sources and overlays hooked into the pipeline.
// Cameras and renderers leave their list when disabled and again when freed, so no list keeps
// a freed one whatever order the hooks run in.
#include <utility>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/Subsystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Renderer;

class RenderRegistry : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Render;
    // The running engine's, or null without one.
    static RenderRegistry* Find();

    RenderSettings settings;
    std::vector<Camera*> cameras;  // in order of enabling
    std::vector<Renderer*> renderers;
    int nextHookId = 1;
    std::vector<std::pair<int, RenderPipeline::DrawSource>> sources;
    std::vector<std::pair<int, RenderPipeline::Overlay>> overlays;
};

} // namespace engine
