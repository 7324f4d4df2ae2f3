/*
 * Draws a list of meshes for one camera view into a texture or the screen. RenderDrawList sets the
 * target and viewport, clears, sorts the items, then walks them while changing program, state and
 * material only where neighbours differ. Blit feeds a single full-screen quad through the same
 * path, so screen passes follow the same rules. The quad, the plain copy material, the screen area
 * and the default settings live in the shared RenderRegistry.
 */
#include "engine/render/DrawList.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {

// Sort keys are worked out once per item, so comparisons need no matrix work.
struct RankedItem {
    DrawItem item;
    int queue;
    float depth;
};

// Sets every switch both ways, because GL state carries over from the previous shader.
void ApplyState(const ShaderDefinition& d) {
    if (d.blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Additive drawing leaves the target's alpha as it was. The alpha blend below accumulates
        // coverage instead: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        if (d.blend == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (d.zTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    glDepthMask(d.zWrite ? GL_TRUE : GL_FALSE);
    if (d.cullBack) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
}

void SetMatrix(Shader& shader, int uniform, const Matrix4x4& m) {
    // A negative location means the program does not use this uniform, which is normal for many
    // built-in ones, so it is skipped.
    int location = shader.UniformLocation(uniform);
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
}

void SetVector(Shader& shader, int uniform, Vector4 v) {
    int location = shader.UniformLocation(uniform);
    if (location >= 0) glUniform4f(location, v.x, v.y, v.z, v.w);
}

// The uniforms every built-in program may declare, by id.
struct ViewUniforms {
    int view = Shader::PropertyToID("u_View");
    int projection = Shader::PropertyToID("u_Projection");
    int fogColor = Shader::PropertyToID("u_FogColor");
    int fogParams = Shader::PropertyToID("u_FogParams");
    int lightDirection = Shader::PropertyToID("u_LightDirection");
    int lightColor = Shader::PropertyToID("u_LightColor");
    int ambient = Shader::PropertyToID("u_Ambient");
    int time = Shader::PropertyToID("u_Time");
    int viewportSize = Shader::PropertyToID("u_ViewportSize");
    int model = Shader::PropertyToID("u_Model");
};

const ViewUniforms& Uniforms() {
    // Built on first use; after that, drawing needs no lookups by name.
    static const ViewUniforms uniforms;
    return uniforms;
}

// Writes to the program in use, so Shader::Use must have succeeded before this call.
void SetViewUniforms(Shader& shader, const ViewSetup& view, const Matrix4x4& worldToCamera, const Matrix4x4& projection,
                     const RenderSettings& s) {
    const ViewUniforms& u = Uniforms();
    SetMatrix(shader, u.view, worldToCamera);
    SetMatrix(shader, u.projection, projection);
    // Mode 0 turns the fog off; the values of fogMode must agree with the mode numbers tested in
    // the shaders' FogFactor.
    float mode = s.fog ? static_cast<float>(s.fogMode) : 0;
    SetVector(shader, u.fogColor, {s.fogColor.r, s.fogColor.g, s.fogColor.b, s.fogColor.a});
    SetVector(shader, u.fogParams, {s.fogStartDistance, s.fogEndDistance, s.fogDensity, mode});
    Vector3 light = s.lightDirection.Normalized();
    int location = shader.UniformLocation(u.lightDirection);
    if (location >= 0) glUniform3f(location, light.x, light.y, light.z);
    SetVector(shader, u.lightColor, {s.lightColor.r, s.lightColor.g, s.lightColor.b, 1});
    SetVector(shader, u.ambient, {s.ambientLight.r, s.ambientLight.g, s.ambientLight.b, 1});
    SetVector(shader, u.time, {view.time / 20, view.time, view.time * 2, view.time * 3});
    Rect pixels = view.camera.pixelRect();
    location = shader.UniformLocation(u.viewportSize);
    if (location >= 0) glUniform2f(location, pixels.width, pixels.height);
}

Mesh& ScreenQuad(RenderRegistry& registry) {
    if (!registry.screenQuad) {
        registry.screenQuad = std::make_unique<Mesh>("ScreenQuad");
        Mesh& m = *registry.screenQuad;
        // Corners run clockwise from the lower left, matching the front face set in
        // RenderDrawList.
        m.set_vertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        m.set_uv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m.SetTriangles({0, 1, 2, 0, 2, 3});
    }
    return *registry.screenQuad;
}

const Material& PlainCopy(RenderRegistry& registry) {
    if (!registry.plainCopy) registry.plainCopy = std::make_unique<Material>(shaders::kBlit);
    return *registry.plainCopy;
}

} // namespace

void SetScreenArea(Rect area) { RenderRegistry::Get().screenArea = area; }

Rect ScreenArea() {
    // An area set through SetScreenArea wins over the full drawable.
    if (const RenderRegistry* registry = RenderRegistry::Find(); registry && registry->screenArea)
        return *registry->screenArea;
    GLContext* context = GLContext::Current();
    // One by one rather than empty, so sizes taken from it are not zero.
    if (!context) return {0, 0, 1, 1};
    return {0, 0, static_cast<float>(context->DrawableWidth()), static_cast<float>(context->DrawableHeight())};
}

void SortDrawItems(const CameraView& camera, std::vector<DrawItem>& items) {
    Matrix4x4 worldToCamera = camera.worldToCameraMatrix();
    std::vector<RankedItem> ranked;
    ranked.reserve(items.size());
    for (const DrawItem& item : items) {
        // Depth is measured at the centre of the mesh bounds, so large or crossing blended meshes
        // are ordered by that single point.
        Vector3 centre = item.mesh ? item.mesh->bounds().center : Vector3();
        float depth = worldToCamera.MultiplyPoint3x4(item.model.MultiplyPoint3x4(centre)).z;
        ranked.push_back({item, item.material ? item.material->renderQueue() : kQueueGeometry, depth});
    }
    // Queue comes first, then sorting layer, sorting order and depth. A stable sort keeps full
    // ties in the order they were submitted, which matters for UI in one plane.
    std::stable_sort(ranked.begin(), ranked.end(), [](const RankedItem& a, const RankedItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Queues past the midpoint between geometry and transparent count as blended. Those go far
        // to near, so nearer ones blend over farther ones; the rest go near to far, letting the
        // depth test reject hidden pixels early.
        bool blended = a.queue > (kQueueGeometry + kQueueTransparent) / 2;
        if (a.item.sortingLayer != b.item.sortingLayer) return a.item.sortingLayer < b.item.sortingLayer;
        if (a.item.sortingOrder != b.item.sortingOrder) return a.item.sortingOrder < b.item.sortingOrder;
        return blended ? a.depth > b.depth : a.depth < b.depth;
    });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = ranked[i].item;
}

void RenderDrawList(const ViewSetup& view, std::vector<DrawItem>& items, const RenderSettings& settings) {
    // Without a context the items are left unsorted as well.
    if (!GLContext::Current()) return;
    RenderTexture::set_active(view.target);
    Rect pixels = view.camera.pixelRect();
    // The camera's rectangle starts at the target's own corner, so on the screen it must be moved
    // to where the screen area begins.
    if (!view.target) {
        Rect screen = ScreenArea();
        pixels.x += screen.x;
        pixels.y += screen.y;
    }
    glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
    // glClear ignores the viewport; the scissor keeps a camera with a partial rectangle from
    // wiping the rest of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
              static_cast<GLsizei>(pixels.height));
    // Clearing obeys the write masks, and a blended shader drawn earlier may have left depth
    // writes off.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (view.clearFlags) {
    // Skybox clears to the background colour here, just like SolidColor.
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);
    // Front faces are clockwise; meshes wound the other way vanish under shaders that cull back
    // faces.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    // Reorders the caller's vector in place.
    SortDrawItems(view.camera, items);
    Matrix4x4 worldToCamera = view.camera.worldToCameraMatrix();
    Matrix4x4 projection = view.camera.projectionMatrix();
    // Uniform values stay with their program, so the view's uniforms are sent once per program and
    // call, even if the sort returns to it later.
    std::set<Shader*> prepared;
    const Material* lastMaterial = nullptr;
    Shader* lastShader = nullptr;
    for (const DrawItem& item : items) {
        if (!item.mesh || !item.material) continue;
        Shader& shader = *item.material->shader();
        if (&shader != lastShader) {
            // Items whose program cannot be used are skipped, and the rest of the list still
            // draws.
            if (!shader.Use()) continue;
            ApplyState(shader.definition());
            if (prepared.insert(&shader).second) SetViewUniforms(shader, view, worldToCamera, projection, settings);
            lastShader = &shader;
            // Material properties belong to the program in use, so a new program needs them
            // applied again.
            lastMaterial = nullptr;
        }
        if (item.material != lastMaterial) {
            item.material->ApplyProperties();
            lastMaterial = item.material;
        }
        SetMatrix(shader, Uniforms().model, item.model);
        if (item.mesh->BindForDrawing()) item.mesh->DrawSubMesh(item.subMesh);
    }
    glBindVertexArray(0);
}

// Uses the registry's scene settings, or plain defaults when there is no registry.
void RenderDrawList(const ViewSetup& view, std::vector<DrawItem>& items) {
    const RenderRegistry* registry = RenderRegistry::Find();
    RenderDrawList(view, items, registry ? registry->settings : RenderSettings{});
}

void Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest, const Material* material, float time) {
    if (!GLContext::Current()) return;
    RenderRegistry& registry = RenderRegistry::Get();
    // Works on a copy, so setting the source does not alter the caller's material or the shared
    // plain one.
    Material pass = material ? *material : PlainCopy(registry);
    pass.set_mainTexture(source);
    ViewSetup view;
    // Nothing is cleared, so a blending material can combine with what the target already holds.
    view.clearFlags = CameraClearFlags::Nothing;
    view.target = dest;
    view.time = time;
    Rect screen = ScreenArea();
    // The size matters although the quad ignores the camera: it sets the viewport and
    // u_ViewportSize.
    view.camera.targetWidth = dest ? dest->width() : static_cast<int>(screen.width);
    view.camera.targetHeight = dest ? dest->height() : static_cast<int>(screen.height);
    std::vector<DrawItem> items = {{&ScreenQuad(registry), 0, &pass, Matrix4x4::identity(), 0, 0}};
    // A screen pass has no scene, so no fog or lights of one.
    RenderDrawList(view, items, RenderSettings{});
}

} // namespace engine
