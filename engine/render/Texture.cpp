/*
 * Keeps an image as RGBA bytes in CPU memory and mirrors it into a GL texture on demand. Loading,
 * resizing and reading back change the CPU pixels and set a pending flag, while the pixel setters
 * and Fill leave that to the caller, who follows them with Apply or ApplyLater. Bind is where the
 * GL texture is made, pending pixels are uploaded and changed sampling modes are applied, so a
 * missing GL context only postpones that work. Rows are stored bottom-up, so the JPEG path and
 * both encoders flip them.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/FileBytes.h"
#include "engine/render/PngCodec.h"

namespace engine {
namespace {

GLint WrapParameter(TextureWrapMode mode) {
    switch (mode) {
    case TextureWrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Repeat: break;
    }
    return GL_REPEAT;
}

// A texel index past the edges folded back as the wrap mode samples it (as GL does).
int WrapTexel(int i, int size, TextureWrapMode mode) {
    switch (mode) {
    case TextureWrapMode::Repeat: {
        // The % operator keeps the sign of the index, so a negative one needs one more size added:
        // with size 4, -1 stays -1 and becomes 3, while 5 becomes 1.
        i %= size;
        return i < 0 ? i + size : i;
    }
    case TextureWrapMode::Mirror: {
        const int period = 2 * size;
        i %= period;
        if (i < 0) i += period;
        // The second half of the period runs backwards and repeats the edge texel: with size 4 the
        // period is 8, so 4 gives 3, and -1 becomes 7 and then 0.
        return i < size ? i : period - 1 - i;
    }
    case TextureWrapMode::Clamp: break;
    }
    return std::clamp(i, 0, size - 1);
}

// Looks only at the leading bytes, so a match does not prove that the rest is well formed. It also
// narrows what LoadImage takes, as stb_image knows more formats. After a match the first byte
// alone tells PNG (0x89) from JPEG (0xFF), which later steps rely on.
bool IsPngOrJpeg(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
    auto startsWith = [&](const auto& magic) {
        return bytes.size() >= std::size(magic) && std::equal(std::begin(magic), std::end(magic), bytes.begin());
    };
    return startsWith(kPng) || startsWith(kJpeg);
}

// The decoder sets aside as much as each PNG chunk claims before it reads the chunk, so a chunk
// that claims more bytes than the file holds would cost up to 2 GB: such a file is cut short.
bool PngChunksFitTheFile(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || bytes[0] != 0x89) return true; // a JPEG
    // Chunks start after the 8-byte signature. Each is a 4-byte big-endian length, a 4-byte type,
    // the data and a 4-byte checksum: 12 bytes plus the length.
    std::size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t length = (std::uint64_t{bytes[at]} << 24) | (std::uint64_t{bytes[at + 1]} << 16) |
                                     (std::uint64_t{bytes[at + 2]} << 8) | bytes[at + 3];
        // Summed in 64 bits, where a 32-bit length cannot wrap it. In a 100-byte file a chunk at 8
        // may claim 80 bytes; 81 gives 8 + 12 + 81 = 101 and is refused.
        if (at + 12 + length > bytes.size()) return false;
        if (std::equal(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8, "IEND"))
            return true;
        at += 12 + length;
    }
    return true;
}

// One decoded pixel of 1 (grey), 2 (grey, alpha), 3 (RGB) or 4 (RGBA) channels.
// A JPEG pixel: grey or colour, always opaque.
Color32 ExpandChannels(const std::uint8_t* p, int channels) {
    return channels == 1 ? Color32{p[0], p[0], p[0], 255} : Color32{p[0], p[1], p[2], 255};
}

// Write callback for stb_image_write, which hands over its output in pieces; context is the vector
// that collects them in order.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

// Only records the change, so it needs no GL context; the next Bind passes it on through
// ApplySampling.
void Texture::set_filterMode(FilterMode mode) {
    filterMode_ = mode;
    samplingDirty_ = true;
}

// GetPixelBilinear follows the new mode at once, the GL texture only from the next Bind.
void Texture::set_wrapMode(TextureWrapMode mode) {
    wrapMode_ = mode;
    samplingDirty_ = true;
}

void Texture::ApplySampling(bool hasMipmaps) {
    GLint magnify = filterMode_ == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // GL has no mipmap filters for magnification. A mipmap filter for minification on a texture
    // without its mipmaps would leave it incomplete and unusable for sampling, so without them
    // both stay nearest or linear, and Trilinear then equals Bilinear.
    GLint minify = magnify;
    if (hasMipmaps) {
        minify = filterMode_ == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
                 : filterMode_ == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                       : GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapParameter(wrapMode_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapParameter(wrapMode_));
    samplingDirty_ = false;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    if (width < 1 || height < 1) {
        EngineLog::Warning("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                           " raised to at least 1x1");
    }
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32(0, 0, 0, 255));
}

Texture2D::~Texture2D() {
    GLuint name = gpu_.Release();
    if (name) glDeleteTextures(1, &name);
}

// Reads past the edges give the nearest edge pixel, whereas SetPixel32 drops writes there. The
// format is applied to the returned copy only: Alpha8 reads as white with the stored alpha, and
// pixels_ keeps its bytes.
Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    Color32 c = pixels_[Index(x, y)];
    if (format_ == TextureFormat::RGB24) c.a = 255;
    if (format_ == TextureFormat::Alpha8) c = Color32(255, 255, 255, c.a);
    return c;
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = c;
}

Color Texture2D::GetPixelBilinear(float u, float v) const { return SampleBilinear(u, v, wrapMode_); }

Color Texture2D::SampleBilinear(float u, float v, TextureWrapMode wrap) const {
    // Texel centres lie at half positions, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an
    // even mix of texels 1 and 2.
    const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    // Uses floor because a cast alone rounds towards zero. At u = 0 with width 4, fx is -0.5, left
    // is -1 and tx is 0.5: Repeat blends texels 3 and 0, Clamp takes texel 0 twice.
    const float left = std::floor(fx), bottom = std::floor(fy);
    const float tx = fx - left, ty = fy - bottom;
    const int x0 = WrapTexel(static_cast<int>(left), width_, wrap),
              x1 = WrapTexel(static_cast<int>(left) + 1, width_, wrap);
    const int y0 = WrapTexel(static_cast<int>(bottom), height_, wrap);
    const int y1 = WrapTexel(static_cast<int>(bottom) + 1, height_, wrap);
    Color lower = GetPixel(x0, y0) * (1 - tx) + GetPixel(x1, y0) * tx;
    Color upper = GetPixel(x0, y1) * (1 - tx) + GetPixel(x1, y1) * tx;
    return lower * (1 - ty) + upper * ty;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // Another count would break the rule that pixels_ holds width_ x height_ entries, on which
    // Index and the upload in Bind depend.
    if (pixels.size() != pixels_.size()) {
        EngineLog::Error("Texture2D::SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " +
                         std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return false;
    }
    pixels_ = pixels;
    return true;
}

void Texture2D::Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

// Works on locals and touches the members only after the last possible refusal, which is how a
// failed load keeps the old image.
bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    auto refuse = [](const std::string& why) {
        EngineLog::Error("Texture2D::LoadImage: " + why);
        return false;
    };
    if (bytes.empty()) return refuse("not an image: no bytes");
    if (!IsPngOrJpeg(bytes) || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return refuse("not an image: only PNG and JPEG are read");
    if (!PngChunksFitTheFile(bytes)) return refuse("not an image: a PNG chunk runs past the end of the file");
    // The header alone says how large the image is: checked before anything is decoded.
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels))
        return refuse(std::string("not an image: ") + stbi_failure_reason());
    // Multiplied in 64 bits: 65536 x 65536 is 4294967296, which does not fit an int and could slip
    // past the limit.
    if (static_cast<std::int64_t>(w) * h > s_MaxImagePixels) {
        return refuse("image of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than the limit of " +
                      std::to_string(s_MaxImagePixels) + " pixels");
    }
    std::vector<Color32> pixels;
    bool hasAlpha = false;
    if (bytes[0] == 0x89) {
        // A PNG decodes straight into the stored rows: large atlases are read in one pass.
        std::string error;
        std::optional<DecodedPng> png = DecodePng(bytes, error);
        if (!png) return refuse("not an image: " + error);
        w = png->width;
        h = png->height;
        hasAlpha = png->hasAlpha;
        pixels = std::move(png->pixels);
    } else {
        // A JPEG, decoded in its own channels, so that the RGBA pixels are made once, here.
        stbi_uc* decoded = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 0);
        if (!decoded) return refuse(std::string("not an image: ") + stbi_failure_reason());
        pixels.resize(static_cast<std::size_t>(w) * h);
        // Decoded rows run top-down; stored rows run bottom-up.
        for (int row = 0; row < h; ++row) {
            // Stored row 0 comes from decoded row h - 1; with h = 3 the source rows run 2, 1, 0.
            const stbi_uc* src = decoded + static_cast<std::size_t>(h - 1 - row) * w * channels;
            Color32* out = pixels.data() + static_cast<std::size_t>(row) * w;
            for (int x = 0; x < w; ++x, src += channels) out[x] = ExpandChannels(src, channels);
        }
        stbi_image_free(decoded);
    }
    width_ = w;
    height_ = h;
    pixels_ = std::move(pixels);
    // Left as Alpha8, the texture would read back white and hide the loaded colours; RGB24 would
    // hide the file's alpha. An RGB24 texture given an image without alpha stays RGB24.
    if (format_ == TextureFormat::Alpha8) format_ = TextureFormat::RGBA32;
    if (format_ == TextureFormat::RGB24 && hasAlpha) format_ = TextureFormat::RGBA32;
    uploadPending_ = true;
    return true;
}

namespace {

// Top-down rows of 3 or 4 channels, as the encoders take them.
std::vector<std::uint8_t> EncoderRows(const Texture2D& texture, int channels) {
    int w = texture.width(), h = texture.height();
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * channels);
    std::size_t i = 0;
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            // Going through GetPixel32 applies the format's rules to the written file, so an
            // Alpha8 texture is encoded as white with its alpha.
            Color32 c = texture.GetPixel32(x, y);
            rows[i++] = c.r;
            rows[i++] = c.g;
            rows[i++] = c.b;
            if (channels == 4) rows[i++] = c.a;
        }
    }
    return rows;
}

} // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    return EncodePng(EncoderRows(*this, channels), width_, height_, channels);
}

// JPEG holds no alpha, so it is dropped, not blended with a background. A quality outside 1 to 100
// is clamped.
std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    std::vector<std::uint8_t> rows = EncoderRows(*this, 3);
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(AppendBytes, &out, width_, height_, 3, rows.data(), std::clamp(quality, 1, 100));
    return out;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    if (!GLContext::Current()) {
        EngineLog::Warning("Texture2D::ReadPixels: no GL context, nothing read");
        return;
    }
    int x = static_cast<int>(source.x), y = static_cast<int>(source.y);
    // Clips to the room right of the destination corner: width_ 10, destX 7 and a source width of
    // 5 give w = 3. The height is clipped the same way.
    int w = std::min(static_cast<int>(source.width), width_ - destX);
    int h = std::min(static_cast<int>(source.height), height_ - destY);
    if (w <= 0 || h <= 0 || destX < 0 || destY < 0) return;
    std::vector<Color32> block(static_cast<std::size_t>(w) * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns rows bottom-up, which is the stored order, so the copy below needs no flip.
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
    for (int row = 0; row < h; ++row) {
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
                    pixels_.begin() + Index(destX, destY + row));
    }
    uploadPending_ = true;
}

void Texture2D::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Built aside, as SampleBilinear still reads the old pixels_, width_ and height_; the members
    // change only after the last sample.
    std::vector<Color32> scaled(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at the centre of the new pixel: going from width 4 to 2, x = 0 gives u =
            // 0.25 and fx = 0.5, the mean of old texels 0 and 1.
            scaled[static_cast<std::size_t>(y) * width + x] =
                Color32::From(SampleBilinear((x + 0.5f) / width, (y + 0.5f) / height, TextureWrapMode::Clamp));
        }
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(scaled);
    uploadPending_ = true;
}

// Without a context Bind returns early and both flags keep their values for a later Bind.
// updateMipmaps holds for one upload, after which Bind sets it back to true.
void Texture2D::Apply(bool updateMipmaps) {
    uploadPending_ = true;
    regenerateMipmaps_ = updateMipmaps;
    Bind();
}

unsigned Texture2D::Bind() {
    if (!GLContext::Current()) return 0;
    // A fresh GL name has no storage, mipmaps or sampling modes yet, so everything is sent, even
    // after Apply(false).
    if (!gpu_.Valid()) {
        GLuint name = 0;
        glGenTextures(1, &name);
        gpu_.Set(name);
        uploadPending_ = true;
        regenerateMipmaps_ = true;
        samplingDirty_ = true;
    }
    glBindTexture(GL_TEXTURE_2D, gpu_.name);
    if (uploadPending_) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        // The upload fills level 0 only; the smaller levels keep their old content unless they are
        // generated again.
        if (mipChain_ && regenerateMipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
        uploadPending_ = false;
        regenerateMipmaps_ = true;
        samplingDirty_ = true;
    }
    if (samplingDirty_) ApplySampling(mipChain_);
    return gpu_.name;
}

std::shared_ptr<Texture2D> LoadTextureFile(const std::string& path) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    if (bytes.empty()) return nullptr;
    // The 1x1 size is only a start, as LoadImage replaces both size and pixels.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(bytes)) return nullptr;
    texture->set_name(path);
    return texture;
}

} // namespace engine
