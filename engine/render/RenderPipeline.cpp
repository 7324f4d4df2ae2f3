/*
 * Draws each camera in turn and then the overlays, with the hooks kept in the current engine's
 * RenderRegistry. A camera's items are collected first and drawn either straight to its target or
 * through pooled textures that its image effects pass along. Adding a hook needs a running engine;
 * removing one does not.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Keeps the order GetComponents returns, which is the order the effects are applied in.
std::vector<ImageEffect*> ActiveEffects(const Camera& camera) {
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : camera.gameObject().GetComponents<ImageEffect>()) {
        if (effect->isActiveAndEnabled()) effects.push_back(effect);
    }
    return effects;
}

} // namespace

// Sources and overlays draw their ids from one counter, so a source may get 1 and the next overlay
// 2. That is what lets Remove take a bare id and search both lists.
int RenderPipeline::AddDrawSource(DrawSource source) {
    RenderRegistry& hooks = Engine::Current().subsystem<RenderRegistry>();
    hooks.sources.emplace_back(hooks.nextHookId, std::move(source));
    return hooks.nextHookId++;
}

int RenderPipeline::AddOverlay(Overlay overlay) {
    RenderRegistry& hooks = Engine::Current().subsystem<RenderRegistry>();
    hooks.overlays.emplace_back(hooks.nextHookId, std::move(overlay));
    return hooks.nextHookId++;
}

void RenderPipeline::Remove(int id) {
    // Find rather than Current, so an owner may unhook after the engine has gone. An unknown id
    // removes nothing.
    RenderRegistry* hooks = RenderRegistry::Find();
    if (!hooks) return;
    std::erase_if(hooks->sources, [id](const auto& s) { return s.first == id; });
    std::erase_if(hooks->overlays, [id](const auto& o) { return o.first == id; });
}

std::vector<DrawItem> RenderPipeline::Collect(const Camera& camera) {
    std::vector<DrawItem> items;
    CameraView view = camera.View();
    for (Renderer* renderer : Renderer::Visible()) {
        if (camera.DrawsLayer(renderer->gameObject().layer())) renderer->CollectDraws(view, items);
    }
    // A source may add or remove sources while it runs; walk a copy.
    RenderRegistry* hooks = RenderRegistry::Find();
    if (!hooks) return items;
    auto sources = hooks->sources;
    for (auto& [id, source] : sources) source(camera, items);
    return items;
}

void RenderPipeline::RenderCamera(Camera& camera) {
    if (!GLContext::Current()) return;
    ViewSetup setup;
    setup.camera = camera.View();
    setup.clearFlags = camera.clearFlags;
    setup.background = camera.backgroundColor;
    setup.time = Time::time();
    std::vector<DrawItem> items = Collect(camera);
    std::vector<ImageEffect*> effects = ActiveEffects(camera);
    // Null stands for the screen, both here and as the last effect's destination.
    RenderTexture* destination = camera.targetTexture().get();
    if (effects.empty()) {
        setup.target = destination;
        RenderDrawList(setup, items);
        return;
    }
    // Draw into a texture of the camera's size, then hand it down the chain of effects.
    int w = setup.camera.targetWidth, h = setup.camera.targetHeight;
    // Only this first texture needs depth, because the scene is drawn into it; the ones between
    // effects ask for none.
    auto source = RenderTexture::GetTemporary(w, h, 24, RenderTextureFormat::ARGB32);
    setup.target = source.get();
    RenderDrawList(setup, items);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        bool last = i + 1 == effects.size();
        // The next texture is borrowed before the current one is returned, so an effect never
        // reads and writes the same one. With four effects the textures run A, B, C, B: B was
        // returned after the second effect and is lent again for the third.
        auto next = last ? nullptr : RenderTexture::GetTemporary(w, h, 0, RenderTextureFormat::ARGB32);
        effects[i]->OnRenderImage(source, last ? destination : next.get());
        RenderTexture::ReleaseTemporary(source);
        source = next;
    }
    RenderTexture::set_active(nullptr);
}

void RenderPipeline::RenderFrame() {
    if (!GLContext::Current()) return;
    for (Camera* camera : Camera::allCameras()) RenderCamera(*camera);
    RenderTexture::set_active(nullptr);
    RenderRegistry* hooks = RenderRegistry::Find();
    if (!hooks) return;
    // Walks a copy so that an overlay may add or remove hooks while it runs; such changes show
    // from the next frame, and one removed midway still runs in this one.
    auto overlays = hooks->overlays;
    for (auto& [id, overlay] : overlays) overlay();
}

} // namespace engine
