/*
 * Creates the GL objects of a render target on first bind, tracks the active target in the
 * registry and lends out pooled temporaries. Bind serves sampling and BindFramebuffer serves
 * drawing; either one triggers Create. Temporaries stay in the pool after release and are matched
 * by size, depth and format.
 */
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// No GL call is made here, so a target can be constructed without a context. Sizes below 1 become
// 1.
RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : depthBits_(depthBits), format_(format) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    filterMode_ = FilterMode::Point;
}

RenderTexture::~RenderTexture() {
    // Also freed with the engine's pool, when the registry is no longer found.
    if (RenderRegistry* registry = RenderRegistry::Find(); registry && registry->activeTarget == this)
        registry->activeTarget = nullptr;
    // A name of 0 means there is nothing to delete, as for a target that was never bound.
    GLuint fbo = framebuffer_.Release(), colour = colour_.Release(), depthBuffer = depthBuffer_.Release();
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (colour) glDeleteTextures(1, &colour);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
}

bool RenderTexture::Create() {
    // A missing context is not recorded as a failure, so creation is tried again once there is
    // one.
    if (failed_ || !GLContext::Current()) return false;
    GLuint colour = 0, fbo = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    bool half = format_ == RenderTextureFormat::ARGBHalf;
    glTexImage2D(GL_TEXTURE_2D, 0, half ? GL_RGBA16F : GL_RGBA8, width_, height_, 0, GL_RGBA,
                 half ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    colour_.Set(colour);
    ApplySampling(false);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    framebuffer_.Set(fbo);
    // Any positive depth gets the same 24-bit depth and 8-bit stencil buffer; 16 and 24 differ
    // only in what the pool compares.
    if (depthBits_ > 0) {
        GLuint depthBuffer = 0;
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
        depthBuffer_.Set(depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        EngineLog::Error("RenderTexture: the driver refuses a " + std::to_string(width_) + "x" +
                         std::to_string(height_) + " target");
        // Makes later calls to Create give up at once, so the error isn't logged again.
        failed_ = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    return true;
}

unsigned RenderTexture::Bind() {
    if (!GLContext::Current()) return 0;
    if (!colour_.Valid() && !Create()) return 0;
    glBindTexture(GL_TEXTURE_2D, colour_.name);
    // Sampling changes are only applied here, when the texture is bound and a context is current.
    if (samplingDirty_) ApplySampling(false);
    return colour_.name;
}

bool RenderTexture::BindFramebuffer() {
    if (!GLContext::Current()) return false;
    if (!framebuffer_.Valid() && !Create()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name);
    return true;
}

RenderTexture* RenderTexture::active() { return RenderRegistry::Get().activeTarget; }

void RenderTexture::set_active(RenderTexture* target) {
    // Recorded even without a context. The viewport is not touched, so whoever draws next must set
    // it.
    RenderRegistry::Get().activeTarget = target;
    if (!GLContext::Current()) return;
    if (!target || !target->BindFramebuffer()) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format) {
    std::vector<RenderRegistry::PooledTarget>& pool = RenderRegistry::Get().temporaryTargets;
    for (RenderRegistry::PooledTarget& entry : pool) {
        const RenderTexture& t = *entry.texture;
        // Clamped like the constructor does; otherwise a request for width 0 would never match its
        // 1-wide entry and the pool would grow with each call.
        if (!entry.lent && t.width() == std::max(width, 1) && t.height() == std::max(height, 1) &&
            t.depth() == depthBits && t.format() == format) {
            entry.lent = true;
            // The last borrower may have changed these. The pixels are not cleared, so a reused
            // texture still holds its old picture.
            entry.texture->set_filterMode(FilterMode::Point);
            entry.texture->set_wrapMode(TextureWrapMode::Repeat);
            return entry.texture;
        }
    }
    pool.push_back({std::make_shared<RenderTexture>(width, height, depthBits, format), true});
    return pool.back().texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    RenderRegistry& registry = RenderRegistry::Get();
    auto& pool = registry.temporaryTargets;
    auto found = std::find_if(pool.begin(), pool.end(),
                              [&](const RenderRegistry::PooledTarget& e) { return e.texture == texture; });
    if (found == pool.end()) {
        // Null is accepted silently; only a real texture from outside the pool is worth a warning.
        if (texture) EngineLog::Warning("RenderTexture::ReleaseTemporary: not a temporary texture");
        return;
    }
    found->lent = false;
    // Falls back to the screen, so later drawing doesn't land in a texture that may already be
    // lent to someone else.
    if (registry.activeTarget == texture.get()) set_active(nullptr);
}

} // namespace engine
