#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

struct Registered {
    int nextId = 1;
    std::vector<std::pair<int, RenderPipeline::DrawSource>> sources;
    std::vector<std::pair<int, RenderPipeline::Overlay>> overlays;
};

Registered& Hooks() {
    static Registered hooks;
    return hooks;
}

std::vector<ImageEffect*> ActiveEffects(const Camera& camera) {
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : camera.gameObject().GetComponents<ImageEffect>()) {
        if (effect->isActiveAndEnabled()) effects.push_back(effect);
    }
    return effects;
}

} // namespace

int RenderPipeline::AddDrawSource(DrawSource source) {
    Registered& hooks = Hooks();
    hooks.sources.emplace_back(hooks.nextId, std::move(source));
    return hooks.nextId++;
}

int RenderPipeline::AddOverlay(Overlay overlay) {
    Registered& hooks = Hooks();
    hooks.overlays.emplace_back(hooks.nextId, std::move(overlay));
    return hooks.nextId++;
}

void RenderPipeline::Remove(int id) {
    Registered& hooks = Hooks();
    std::erase_if(hooks.sources, [id](const auto& s) { return s.first == id; });
    std::erase_if(hooks.overlays, [id](const auto& o) { return o.first == id; });
}

std::vector<DrawItem> RenderPipeline::Collect(const Camera& camera) {
    std::vector<DrawItem> items;
    CameraView view = camera.View();
    for (Renderer* renderer : Renderer::Visible()) {
        if (camera.DrawsLayer(renderer->gameObject().layer())) renderer->CollectDraws(view, items);
    }
    // A source may add or remove sources while it runs; walk a copy.
    auto sources = Hooks().sources;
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
    RenderTexture* destination = camera.targetTexture().get();
    if (effects.empty()) {
        setup.target = destination;
        RenderDrawList(setup, items);
        return;
    }
    // Draw into a texture of the camera's size, then hand it down the chain of effects.
    int w = setup.camera.targetWidth, h = setup.camera.targetHeight;
    auto source = RenderTexture::GetTemporary(w, h, 24, RenderTextureFormat::ARGB32);
    setup.target = source.get();
    RenderDrawList(setup, items);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        bool last = i + 1 == effects.size();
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
    auto overlays = Hooks().overlays;
    for (auto& [id, overlay] : overlays) overlay();
}

} // namespace engine
