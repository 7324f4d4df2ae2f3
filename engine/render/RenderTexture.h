#pragma once
// An offscreen colour target with an optional depth buffer, and the pool of temporary ones.
// The pool and the active target are the running engine's (they throw std::logic_error
// without one).
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, ARGBHalf };

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGBHalf);
    ~RenderTexture() override;

    int depth() const { return depthBits_; }
    RenderTextureFormat format() const { return format_; }
    unsigned Bind() override;
    // Binds the framebuffer for drawing and reading; false without a context or when the
    // driver refuses the attachment combination (logged once).
    bool BindFramebuffer();

    // The target that drawing and ReadPixels use; null is the screen.
    static RenderTexture* active();
    static void set_active(RenderTexture* target);

    // A texture of that description from the pool, made when none is free. The same
    // description is not handed out twice until it is released.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGBHalf);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    bool Create();

    int depthBits_;
    RenderTextureFormat format_;
    GpuHandle colour_;
    GpuHandle depthBuffer_;
    GpuHandle framebuffer_;
    bool failed_ = false;
};

} // namespace engine
