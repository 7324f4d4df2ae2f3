#pragma once
// One camera's drawing: what to clear, then the given meshes in the order the queues and
// sorting orders ask for. Knows nothing of the scene graph; cameras and canvases fill the
// list from their objects.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/types/Enums.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct DrawItem {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

struct ViewSetup {
    CameraView camera;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background{0.19f, 0.3f, 0.47f, 1};
    RenderTexture* target = nullptr; // null draws to the screen
    float time = 0;                  // seconds of game time, for animated shaders
};

// The part of the window's drawable that is the game's screen (letterboxed), in pixels from
// the lower left; drawing with no target goes there. Follows the context's drawable until set
// (the running engine keeps it; setting it throws std::logic_error without one).
void SetScreenArea(Rect area);
Rect ScreenArea();

// Opaque queues first, nearest first; from the transparent queue on, by sorting layer and
// order, then farthest first. Items of equal rank keep their list order.
void SortDrawItems(const CameraView& camera, std::vector<DrawItem>& items);

// Sorts and draws; does nothing without a context. Leaves the target bound.
void RenderDrawList(const ViewSetup& view, std::vector<DrawItem>& items, const RenderSettings& settings);
// The same in the running engine's scene lighting and fog (the defaults when no engine runs).
void RenderDrawList(const ViewSetup& view, std::vector<DrawItem>& items);

// Draws source over the whole of dest (null: the screen) through a screen-pass material, or
// a plain copy when material is null.
void Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest, const Material* material = nullptr,
          float time = 0);

} // namespace engine

ENGINE_ENUM(engine::CameraClearFlags, ENGINE_ENUM_VALUE(engine::CameraClearFlags, Skybox),
            ENGINE_ENUM_VALUE(engine::CameraClearFlags, SolidColor), ENGINE_ENUM_VALUE(engine::CameraClearFlags, Depth),
            ENGINE_ENUM_VALUE(engine::CameraClearFlags, Nothing));
