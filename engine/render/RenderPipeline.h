#pragma once
// How a frame is drawn from the scene: each camera (by depth) draws the enabled renderers of
// the layers it sees plus what the registered draw sources add for it (canvases seen by a
// camera), passes its picture through the camera's image effects, and then the overlays
// (screen-space canvases, in the order the UI module keeps) draw over everything.
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;

class RenderPipeline {
public:
    using DrawSource = std::function<void(const Camera& camera, std::vector<DrawItem>& out)>;
    using Overlay = std::function<void()>;

    static int AddDrawSource(DrawSource source);
    static int AddOverlay(Overlay overlay);
    static void Remove(int id);

    // The items a camera draws, unsorted.
    static std::vector<DrawItem> Collect(const Camera& camera);
    static void RenderCamera(Camera& camera);
    // Every camera, then the overlays; nothing without a GL context.
    static void RenderFrame();
};

} // namespace engine
