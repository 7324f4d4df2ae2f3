/*
 * Keeps a string with its styling and turns them into glyph quads through a TextGenerator. Setters
 * mark the mesh and, where size can change, the layout as dirty; the mesh fill then calls
 * LayoutText, which also records the font and atlas version used. MeshOutdated compares that
 * record with the present font, so quads with stale atlas rectangles can be noticed.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

ENGINE_CLASS(engine::Text, engine::Graphic) {
    c.Property("text", &Text::text, &Text::set_text);
    c.Property("fontStyle", &Text::fontStyle, &Text::set_fontStyle);
    c.Property("fontSize", &Text::fontSize, &Text::set_fontSize);
    // Alignment does not enter the preferred size, so its setter marks only the vertices dirty.
    c.Property("alignment", &Text::alignment, &Text::set_alignment);
    c.Property("supportRichText", &Text::supportRichText, &Text::set_supportRichText);
    c.Property("horizontalOverflow", &Text::horizontalOverflow, &Text::set_horizontalOverflow);
    c.Property("verticalOverflow", &Text::verticalOverflow, &Text::set_verticalOverflow);
    c.Property("lineSpacing", &Text::lineSpacing, &Text::set_lineSpacing);
}

void Text::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

const std::shared_ptr<Font>& Text::DefaultFont(FontStyle style) {
    UIRegistry& ui = UIRegistry::Get();
    bool bold = style == FontStyle::Bold;
    std::optional<std::shared_ptr<Font>>& font = bold ? ui.boldFont : ui.regularFont;
    // The optional separates "not asked for yet" from "asked for", so even a null result is kept
    // and not requested again.
    if (!font) font = Font::Default(bold);
    return *font;
}

// A font set on the text wins outright; the style only chooses between the two default faces.
std::shared_ptr<Font> Text::font() const { return font_ ? font_ : DefaultFont(fontStyle_); }

void Text::set_font(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    Changed();
    SetMaterialDirty();
}

TextGenerationSettings Text::GetGenerationSettings(Rect rect) const {
    TextGenerationSettings s;
    s.font = font();
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.alignment = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.color = color();
    s.rect = rect;
    return s;
}

// The height depends on the rectangle's current width when wrapping, so the width must be settled
// before axis 1 is asked for.
float Text::preferredSize(int axis) {
    TextGenerationSettings s = GetGenerationSettings(rectTransform().rect());
    return axis == 0 ? TextGenerator::GetPreferredWidth(text_, s) : TextGenerator::GetPreferredHeight(text_, s);
}

std::shared_ptr<Texture> Text::mainTexture() const {
    std::shared_ptr<Font> f = font();
    return f ? f->texture() : nullptr;
}

bool Text::MeshOutdated() const {
    std::shared_ptr<Font> f = font();
    // builtWith_ is only compared, never dereferenced, so it need not keep the font alive.
    return f && (f.get() != builtWith_ || f->atlasVersion() != atlasVersion_);
}

const TextGenerator* Text::LayoutText() {
    TextGenerationSettings s = GetGenerationSettings(rectTransform().rect());
    if (!generator_.Populate(text_, s)) return nullptr;
    UIRegistry::NoteFontInUse(s.font);
    builtWith_ = s.font.get();
    // Read after Populate, which may rasterise new glyphs and so change the atlas; an earlier
    // reading could make the fresh mesh look outdated.
    atlasVersion_ = s.font->atlasVersion();
    return &generator_;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    if (const TextGenerator* generator = LayoutText()) AddGlyphQuads(*generator, vh, transitionTint());
}

} // namespace engine
