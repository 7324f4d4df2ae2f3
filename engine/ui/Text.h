#pragma once
// A graphic of text in a FreeType glyph atlas, laid out by a TextGenerator whose glyph
// quads stay readable (mesh modifiers and subclasses use them).
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

enum class FontStyle { Normal, Bold };

class Text : public Graphic, public LayoutSizeSource {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    // The font drawn with; the system's sans face (or its bold cut) unless one is set.
    std::shared_ptr<Font> font() const;
    void set_font(std::shared_ptr<Font> font);
    FontStyle fontStyle() const { return fontStyle_; }
    void set_fontStyle(FontStyle style) {
        fontStyle_ = style;
        Changed();
    }
    int fontSize() const { return fontSize_; }
    void set_fontSize(int size) {
        fontSize_ = std::max(1, size);
        Changed();
    }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a) {
        alignment_ = a;
        SetVerticesDirty();
    }
    bool supportRichText() const { return richText_; }
    void set_supportRichText(bool on) {
        richText_ = on;
        Changed();
    }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void set_horizontalOverflow(HorizontalWrapMode mode) {
        horizontalOverflow_ = mode;
        Changed();
    }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void set_verticalOverflow(VerticalWrapMode mode) {
        verticalOverflow_ = mode;
        Changed();
    }
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float spacing) {
        lineSpacing_ = spacing;
        Changed();
    }

    // The system's sans face in that style, shared by every text without a font of its own;
    // the running engine loads it once.
    static const std::shared_ptr<Font>& DefaultFont(FontStyle style);

    TextGenerationSettings GetGenerationSettings(Rect rect) const;
    // The generator of the last mesh fill: its quads, four per character.
    const TextGenerator& cachedTextGenerator() const { return generator_; }
    float preferredWidth() { return preferredSize(0); }
    float preferredHeight() { return preferredSize(1); }
    float preferredSize(int axis) override;
    std::shared_ptr<Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshOutdated() const override;
    // Lays the text out in the rectangle, as the mesh fill does, for text graphics that
    // build their own mesh from the glyph quads; null without a font.
    const TextGenerator* LayoutText();

private:
    void Changed() {
        SetVerticesDirty();
        SetLayoutDirty();
    }

    std::string text_;
    std::shared_ptr<Font> font_;
    FontStyle fontStyle_ = FontStyle::Normal;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    TextGenerator generator_;
    int atlasVersion_ = -1;
    const Font* builtWith_ = nullptr;
};

} // namespace engine

ENGINE_ENUM(engine::FontStyle, ENGINE_ENUM_VALUE(engine::FontStyle, Normal),
            ENGINE_ENUM_VALUE(engine::FontStyle, Bold));
