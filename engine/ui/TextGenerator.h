#pragma once
// Lays text out in a rectangle: line breaks and word wrap, alignment, vertical truncation,
// and colour tags <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>. It gives exactly four
// vertices per code point of the source text (top left, top right, bottom right, bottom
// left), in source order: spaces, line breaks, tags and truncated characters get empty
// quads at their pen position, so a character's index is its quad's index.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/types/Enums.h"
#include "engine/ui/Layout.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Color color = Color::white();
    Rect rect; // where the text goes, in the graphic's local space
};

class TextGenerator {
public:
    // False (nothing laid out) without a font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    const std::vector<UIVertex>& verts() const { return verts_; }
    int characterCount() const { return static_cast<int>(verts_.size() / 4); }
    int lineCount() const { return lineCount_; }
    // Lines that fit the rectangle (all of them when vertical overflow is allowed).
    int visibleLineCount() const { return visibleLines_; }

    // Width of the longest line without wrapping, and height at the rectangle's width.
    static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    std::vector<UIVertex> verts_;
    int lineCount_ = 0;
    int visibleLines_ = 0;
};

// Adds the generator's non-empty glyph quads to a stream, their colours times the tint.
void AddGlyphQuads(const TextGenerator& generator, VertexHelper& vh, Color tint);

} // namespace engine

ENGINE_ENUM(engine::HorizontalWrapMode, ENGINE_ENUM_VALUE(engine::HorizontalWrapMode, Wrap),
            ENGINE_ENUM_VALUE(engine::HorizontalWrapMode, Overflow));
ENGINE_ENUM(engine::VerticalWrapMode, ENGINE_ENUM_VALUE(engine::VerticalWrapMode, Truncate),
            ENGINE_ENUM_VALUE(engine::VerticalWrapMode, Overflow));
