/*
 * Turns UTF-8 text into placed glyph rectangles over one growing texture. LayoutLine decodes the
 * text and asks GetCharacterInfo for its code points, which answers from the glyph cache or
 * renders the character and copies it to a spot found by Reserve. A new glyph may therefore
 * enlarge or empty the atlas and raise its version. Faces belong in the font before its first
 * glyph is asked for, since a cached glyph is not looked up again.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kStartSize = 512;
constexpr int kLargestAtlas = 4096;
constexpr int kPadding = 1;

// One FreeType instance for the process, never shut down: fonts kept in statics may be
// destroyed after any other static, and their faces need the library until then.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            EngineLog::Error("Font: FreeType does not start");
            return static_cast<FT_Library>(nullptr);
        }
        return made;
    }();
    return library;
}

std::string& FolderSetting() {
    static std::string folder = "/usr/share/fonts/truetype/dejavu";
    return folder;
}

} // namespace

struct Font::Face {
    FT_Face face = nullptr;
    int selectedSize = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of bytes that follow, -1 for a byte that
        // cannot lead. For 0xC3 0xA9, 0xC3 >> 5 is 6, so one follows; the mask 0x1F leaves 3, and
        // 3 << 6 | 0x29 is U+00E9.
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Skips the lead byte alone, so the byte that broke the sequence is read afresh: 0xC3
            // 0x41 gives U+FFFD, then A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

Font::Font(std::string name) : name_(std::move(name)) {
    atlas_ = std::make_shared<Texture2D>(kStartSize, kStartSize);
    // White even where transparent, so filtering at a glyph's edge blends alpha only and brings in
    // no dark fringe.
    atlas_->Fill(Color32(255, 255, 255, 0));
    atlas_->set_name(name_ + " glyphs");
}

// Defined here, where Face is a complete type, as the vector of unique_ptr needs.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::shared_ptr<Font> font(new Font(std::filesystem::path(path).stem().string()));
    // The font's own file goes in as face 0, the one that LineHeight, Ascender and Descender read.
    if (!font->AddFallback(path)) return nullptr;
    return font;
}

bool Font::AddFallback(const std::string& path) {
    FT_Library library = Library();
    auto face = std::make_unique<Face>();
    if (!library || FT_New_Face(library, path.c_str(), 0, &face->face) != 0) {
        face->face = nullptr;
        EngineLog::Error("Font: cannot read " + path);
        return false;
    }
    faces_.push_back(std::move(face));
    return true;
}

void Font::set_fontFolder(std::string folder) { FolderSetting() = std::move(folder); }

const std::string& Font::fontFolder() { return FolderSetting(); }

const std::vector<std::string>& Font::CjkCandidates() {
    static const std::vector<std::string> candidates = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/usr/share/fonts/truetype/arphic/uming.ttc",
    };
    return candidates;
}

std::shared_ptr<Font> Font::Default(bool bold) {
    std::string path = fontFolder() + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    auto font = Load(path);
    if (!font) return nullptr;
    for (const std::string& candidate : CjkCandidates()) {
        std::error_code ignored;
        // The existence test keeps absent candidates out of the error log; one that exists but
        // fails to load lets the search go on to the next.
        if (std::filesystem::exists(candidate, ignored) && font->AddFallback(candidate)) break;
    }
    return font;
}

// A face holds one size at a time, and both its metrics and its rendered glyphs follow it, so
// callers select before reading either. Setting the size elsewhere would make selectedSize stale.
bool Font::SelectSize(Face& face, int size) {
    if (face.selectedSize == size) return true;
    if (FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    face.selectedSize = size;
    return true;
}

int Font::FaceIndexFor(char32_t c) const {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (FT_Get_Char_Index(faces_[i]->face, c) != 0) return static_cast<int>(i);
    }
    return -1;
}

bool Font::HasCharacter(char32_t c) const { return FaceIndexFor(c) >= 0; }

Rect Font::AtlasUv(int x, int y, int w, int h) const {
    float aw = static_cast<float>(atlas_->width()), ah = static_cast<float>(atlas_->height());
    return {x / aw, y / ah, w / aw, h / ah};
}

// Doubles both sides and keeps glyphs at their pixel positions, so the shelf cursor stays right
// and only the normalised rectangles change: x 128 is 0.25 of 512 but 0.125 of 1024.
void Font::Grow() {
    int size = atlas_->width() * 2;
    auto larger = std::make_shared<Texture2D>(size, size);
    larger->Fill(Color32(255, 255, 255, 0));
    for (int y = 0; y < atlas_->height(); ++y) {
        for (int x = 0; x < atlas_->width(); ++x) larger->SetPixel32(x, y, atlas_->GetPixel32(x, y));
    }
    larger->set_name(atlas_->name());
    atlas_ = larger;
    atlas_->ApplyLater();
    for (auto& [key, glyph] : glyphs_) glyph.info.uv = AtlasUv(glyph.x, glyph.y, glyph.info.width, glyph.info.height);
    ++atlasVersion_;
}

// Packs glyphs left to right on shelves as tall as their tallest glyph. From an empty atlas a
// 20x30 glyph goes to (0, 0) and moves the cursor to 21; a 10x12 one goes to (21, 0); the next
// shelf starts at y 31.
bool Font::Reserve(int w, int h, int& x, int& y) {
    for (;;) {
        if (shelfX_ + w + kPadding > atlas_->width()) {
            shelfY_ += shelfHeight_ + kPadding;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + kPadding <= atlas_->height() && w + kPadding <= atlas_->width()) break;
        if (atlas_->width() >= kLargestAtlas) {
            // Full at the largest size: start again with only the glyphs asked for from now on.
            EngineLog::Info("Font " + name_ + ": glyph atlas full, rebuilt");
            glyphs_.clear();
            atlas_->Fill(Color32(255, 255, 255, 0));
            shelfX_ = shelfY_ = shelfHeight_ = 0;
            ++atlasVersion_;
            // A glyph too big for even the empty atlas ends the loop here, which would otherwise
            // never finish.
            if (w + kPadding > atlas_->width() || h + kPadding > atlas_->height()) return false;
            continue;
        }
        Grow();
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

GlyphInfo Font::GetCharacterInfo(char32_t c, int size) {
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    size = std::clamp(size, 1, 512);
    auto key = std::make_pair(c, size);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second.info;

    int faceIndex = FaceIndexFor(c);
    // With no face for the character, index 0 of the first face draws its missing-glyph shape,
    // cached under this character like any other.
    Face& face = *faces_[static_cast<std::size_t>(std::max(faceIndex, 0))];
    FT_UInt index = faceIndex >= 0 ? FT_Get_Char_Index(face.face, c) : 0;
    if (!SelectSize(face, size) || FT_Load_Glyph(face.face, index, FT_LOAD_RENDER) != 0) {
        EngineLog::Warning("Font " + name_ + ": cannot draw character " + std::to_string(static_cast<unsigned>(c)));
        return {};
    }
    FT_GlyphSlot slot = face.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    CachedGlyph glyph;
    glyph.info.width = static_cast<int>(bitmap.width);
    glyph.info.height = static_cast<int>(bitmap.rows);
    glyph.info.bearingX = slot->bitmap_left;
    glyph.info.bearingY = slot->bitmap_top;
    // FreeType counts in 1/64 pixel: an advance of 640 is 10 pixels.
    glyph.info.advance = static_cast<float>(slot->advance.x) / 64.f;
    if (glyph.info.width > 0 && glyph.info.height > 0) {
        int x = 0, y = 0;
        if (!Reserve(glyph.info.width, glyph.info.height, x, y)) return glyph.info;
        // Bitmap rows run top-down; the atlas stores rows bottom-up.
        for (int row = 0; row < glyph.info.height; ++row) {
            const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            int atlasRow = y + glyph.info.height - 1 - row;
            for (int col = 0; col < glyph.info.width; ++col)
                atlas_->SetPixel32(x + col, atlasRow, Color32(255, 255, 255, src[col]));
        }
        glyph.x = x;
        glyph.y = y;
        // Only after Reserve is the atlas size settled; Grow recomputes the cached glyphs, and
        // this one is not among them yet.
        glyph.info.uv = AtlasUv(x, y, glyph.info.width, glyph.info.height);
        atlas_->ApplyLater();
    }
    glyphs_[key] = glyph;
    return glyph.info;
}

void Font::RequestCharactersInTexture(std::string_view utf8, int size) {
    for (char32_t c : DecodeUtf8(utf8)) GetCharacterInfo(c, size);
}

// Read from the first face alone, so characters drawn from a fallback do not change the line
// spacing.
int Font::LineHeight(int size) {
    Face& face = *faces_[0];
    if (!SelectSize(face, size)) return size;
    return static_cast<int>(std::lround(face.face->size->metrics.height / 64.0));
}

int Font::Ascender(int size) {
    Face& face = *faces_[0];
    if (!SelectSize(face, size)) return size;
    return static_cast<int>(std::lround(face.face->size->metrics.ascender / 64.0));
}

int Font::Descender(int size) {
    Face& face = *faces_[0];
    // With Ascender giving the whole size on the same failure, the two still add up to one line of
    // that size.
    if (!SelectSize(face, size)) return 0;
    return static_cast<int>(std::lround(face.face->size->metrics.descender / 64.0));
}

float Font::Kerning(char32_t left, char32_t right, int size) {
    int a = FaceIndexFor(left), b = FaceIndexFor(right);
    // Kerning pairs exist only within one face, so a pair split between two faces, or a missing
    // character, gets none.
    if (a < 0 || a != b) return 0;
    Face& face = *faces_[static_cast<std::size_t>(a)];
    if (!FT_HAS_KERNING(face.face) || !SelectSize(face, size)) return 0;
    FT_Vector delta{};
    FT_Get_Kerning(face.face, FT_Get_Char_Index(face.face, left), FT_Get_Char_Index(face.face, right),
                   FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / 64.f;
}

LineLayout LayoutLine(Font& font, std::string_view utf8, int size) {
    LineLayout line;
    std::u32string text = DecodeUtf8(utf8);
    // Rasterise first: a growing atlas would move the rectangles of glyphs already placed.
    for (char32_t c : text) font.GetCharacterInfo(c, size);
    float pen = 0;
    char32_t previous = 0;
    for (char32_t c : text) {
        bool control = c < 0x20;
        // A control character keeps its place in the list, with an empty rectangle and no advance,
        // so glyphs still match code points one to one.
        GlyphInfo info = control ? GlyphInfo{} : font.GetCharacterInfo(c, size);
        if (previous) pen += font.Kerning(previous, c, size);
        PlacedGlyph placed;
        // The bottom edge goes below the baseline for a descending glyph: bearingY 10 and height
        // 13 give y -3.
        placed.character = c;
        placed.rect = Rect(pen + info.bearingX, static_cast<float>(info.bearingY - info.height),
                           static_cast<float>(info.width), static_cast<float>(info.height));
        placed.uv = info.uv;
        placed.advance = info.advance;
        line.glyphs.push_back(placed);
        pen += info.advance;
        previous = control ? 0 : c;
    }
    line.width = pen;
    return line;
}

} // namespace engine
