#pragma once
// Fonts rasterised on demand by FreeType into one glyph atlas per font, with the metrics and
// a single-line layout that text widgets build on. A font may have fallback faces that
// supply the characters its own face lacks (a CJK face after DejaVu Sans).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct GlyphInfo {
    Rect uv;       // normalised rectangle in the atlas
    int width = 0; // bitmap size in pixels
    int height = 0;
    int bearingX = 0;  // from the pen to the bitmap's left edge
    int bearingY = 0;  // from the baseline up to the bitmap's top edge
    float advance = 0; // pen movement in pixels
};

struct PlacedGlyph {
    char32_t character = 0;
    Rect rect; // pixels; x from the line's start, y of the bottom edge above the baseline
    Rect uv;
    float advance = 0;
};

struct LineLayout {
    std::vector<PlacedGlyph> glyphs; // one per code point, spaces and controls included
    float width = 0;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null, with a log line, when the file is no font FreeType can read.
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans (or its bold cut) from the font folder, with the first CJK face the system
    // has as fallback; null when the folder has no such font.
    static std::shared_ptr<Font> Default(bool bold = false);
    static void set_fontFolder(std::string folder);
    static const std::string& fontFolder();
    // The CJK faces looked for, in order.
    static const std::vector<std::string>& CjkCandidates();

    bool AddFallback(const std::string& path);
    int fallbackCount() const { return static_cast<int>(faces_.size()) - 1; }
    const std::string& name() const { return name_; }

    bool HasCharacter(char32_t c) const;
    // Rasterises the glyph at that pixel size when the atlas lacks it.
    GlyphInfo GetCharacterInfo(char32_t c, int size);
    void RequestCharactersInTexture(std::string_view utf8, int size);
    int LineHeight(int size);
    int Ascender(int size);
    int Descender(int size); // negative: below the baseline
    float Kerning(char32_t left, char32_t right, int size);

    const std::shared_ptr<Texture2D>& texture() const { return atlas_; }
    // Changes whenever earlier glyph rectangles become invalid (the atlas grew or was
    // rebuilt); text laid out under an older version must be laid out again.
    int atlasVersion() const { return atlasVersion_; }

private:
    struct Face;
    struct CachedGlyph {
        int x = 0, y = 0; // atlas pixels
        GlyphInfo info;
    };
    explicit Font(std::string name);
    bool SelectSize(Face& face, int size);
    int FaceIndexFor(char32_t c) const;
    bool Reserve(int w, int h, int& x, int& y);
    void Grow();
    Rect AtlasUv(int x, int y, int w, int h) const;

    std::string name_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::shared_ptr<Texture2D> atlas_;
    std::map<std::pair<char32_t, int>, CachedGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int atlasVersion_ = 0;
};

// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

LineLayout LayoutLine(Font& font, std::string_view utf8, int size);
inline float MeasureLine(Font& font, std::string_view utf8, int size) { return LayoutLine(font, utf8, size).width; }

} // namespace engine
