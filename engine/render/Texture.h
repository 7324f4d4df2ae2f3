#pragma once
// Textures: the common base (size, filtering, wrapping, the GL texture), CPU-side images in
// Texture2D, and render targets in RenderTexture.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuHandle.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class TextureFormat { Alpha8, RGB24, RGBA32 };

class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(TextureWrapMode mode);
    // The GL texture to sample, made or refreshed on demand; 0 without a context.
    virtual unsigned Bind() = 0;

protected:
    Texture() = default;
    // Applies filter and wrap modes to the bound texture.
    void ApplySampling(bool hasMipmaps);

    int width_ = 0;
    int height_ = 0;
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    bool samplingDirty_ = true;
};

// An image in memory, rows stored bottom-up as GL reads and samples them. Pixels are kept as
// RGBA bytes whatever the format; the format decides what encoding writes and what alpha
// reads back (RGB24 is opaque).
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    ~Texture2D() override;

    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel32(int x, int y, Color32 c);
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
    // Sample at normalised coordinates with bilinear filtering; past the edges the texture
    // repeats, mirrors or clamps by its wrap mode, as the GPU samples it.
    Color GetPixelBilinear(float u, float v) const;
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // False (with a log line) when the count does not match width x height.
    bool SetPixels32(const std::vector<Color32>& pixels);
    void Fill(Color32 c);

    // Decodes PNG or JPEG bytes into this texture, which takes the image's size. False
    // (logged) and unchanged on bytes that are no PNG or JPEG, or an image of more pixels
    // than the limit.
    bool LoadImage(const std::vector<std::uint8_t>& bytes);
    // The most pixels an image may decode to; 4096 x 4096 (64 MiB of RGBA) unless set, above
    // any atlas a phone's GPU takes.
    static void SetMaxImagePixels(std::int64_t pixels) { s_MaxImagePixels = pixels; }
    std::vector<std::uint8_t> EncodeToPNG() const;
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    // Copies a rectangle of the current read framebuffer (the active render texture or the
    // screen) into this texture at (destX, destY); the part outside either is skipped.
    void ReadPixels(const Rect& source, int destX, int destY);
    // Rescales the image in place with bilinear filtering (its edges never blend with the
    // opposite ones).
    void Resize(int width, int height);
    // Sends the pixels to the GPU (at the next Bind when there is no context yet).
    void Apply(bool updateMipmaps = true);
    // Marks the pixels changed; they reach the GPU at the next Bind (for atlases that change
    // glyph by glyph between draws).
    void ApplyLater() { uploadPending_ = true; }
    unsigned Bind() override;

private:
    int Index(int x, int y) const { return y * width_ + x; }
    Color SampleBilinear(float u, float v, TextureWrapMode wrap) const;

    TextureFormat format_;
    bool mipChain_;
    std::vector<Color32> pixels_;
    GpuHandle gpu_;
    bool uploadPending_ = true;
    bool regenerateMipmaps_ = true;
    static inline std::int64_t s_MaxImagePixels = std::int64_t{4096} * 4096;
};

// A texture from an image file, or null (logged).
std::shared_ptr<Texture2D> LoadTextureFile(const std::string& path);

} // namespace engine
