/*
 * Lays text out in passes: Parse decodes it, resolves colour tags and measures glyphs, BreakLines
 * splits the result into lines, and Populate places a quad for each character. Characters are
 * never dropped along the way, so character i owns vertices 4i to 4i + 3. The preferred sizes come
 * from the same Parse and BreakLines, which keeps measuring and drawing in agreement.
 * AddGlyphQuads finally copies the quads that are not empty into a mesh. A font must be present
 * before Parse or LineHeight runs.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Character {
    char32_t code = 0;
    // Part of a colour tag: it keeps its place in the sequence but has no advance and no glyph.
    bool markup = false;
    Color color;
    float advance = 0;
    GlyphInfo glyph;
};

struct Line {
    std::size_t begin = 0, end = 0; // [begin, end) of the characters
    float width = 0;
};

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    // The negative result also marks the end of a run of digits in OpeningTag.
    return -1;
}

bool StartsWith(const std::u32string& text, std::size_t at, std::u32string_view prefix) {
    // compare shortens the range at the end of the text, so a prefix that would run past it simply
    // does not match. The position itself must not exceed the text's length, or compare throws.
    return text.compare(at, prefix.size(), prefix) == 0;
}

// Length of a "<color=#RRGGBB[AA]>" tag at that place (0 when there is none), with its colour.
std::size_t OpeningTag(const std::u32string& text, std::size_t at, Color& color) {
    if (!StartsWith(text, at, U"<color=#")) return 0;
    std::size_t digits = at + 8, end = digits;
    while (end < text.size() && HexDigit(text[end]) >= 0) ++end;
    std::size_t count = end - digits;
    // A malformed tag counts as no tag, leaves the colour untouched and is drawn as ordinary text.
    if (end >= text.size() || text[end] != '>' || (count != 6 && count != 8)) return 0;
    // Alpha stays 1 when only six digits are given. "<color=#FF8000>" yields 1, 128/255, 0 and 1,
    // and a length of 15.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < count / 2; ++i)
        channels[i] =
            static_cast<float>(HexDigit(text[digits + 2 * i]) * 16 + HexDigit(text[digits + 2 * i + 1])) / 255.f;
    color = {channels[0], channels[1], channels[2], channels[3]};
    return end + 1 - at;
}

std::vector<Character> Parse(std::string_view utf8, const TextGenerationSettings& s) {
    std::u32string text = DecodeUtf8(utf8);
    std::vector<Character> out(text.size());
    // A stack of open colours. The base colour at the bottom is never popped, so back() is always
    // valid, and a closing tag with nothing open is treated as text.
    std::vector<Color> colours = {s.color};
    for (std::size_t i = 0; i < text.size();) {
        Color tagColour;
        std::size_t tag = 0;
        if (s.richText) {
            if (std::size_t open = OpeningTag(text, i, tagColour)) {
                tag = open;
                colours.push_back(tagColour);
            } else if (StartsWith(text, i, U"</color>") && colours.size() > 1) {
                tag = 8;
                colours.pop_back();
            }
        }
        if (tag) {
            for (std::size_t k = i; k < i + tag; ++k) out[k] = {text[k], true, colours.back(), 0, {}};
            i += tag;
            continue;
        }
        out[i].code = text[i];
        out[i].color = colours.back();
        ++i;
    }
    Font& font = *s.font;
    // Rasterise first: a growing atlas moves the rectangles of glyphs already placed.
    for (const Character& c : out)
        if (!c.markup && c.code >= 0x20) font.GetCharacterInfo(c.code, s.fontSize);
    // Tags are skipped without resetting this, so two letters with a colour tag between them are
    // still kerned as a pair.
    char32_t previous = 0;
    for (Character& c : out) {
        if (c.markup || c.code < 0x20) continue;
        c.glyph = font.GetCharacterInfo(c.code, s.fontSize);
        c.advance = c.glyph.advance + (previous ? font.Kerning(previous, c.code, s.fontSize) : 0);
        previous = c.code;
    }
    return out;
}

float Width(const std::vector<Character>& chars, std::size_t begin, std::size_t end) {
    while (end > begin && (chars[end - 1].code == ' ' || chars[end - 1].markup)) --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += chars[i].advance;
    return width;
}

// The lines cover the characters without gaps or overlap, which Populate relies on to fill each
// quad. There is always at least one line, so empty text still has the height of one.
std::vector<Line> BreakLines(const std::vector<Character>& chars, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    std::size_t begin = 0, lastSpace = std::string::npos;
    float pen = 0;
    // Ends the line before `end`; the next one starts there, holding what lies before i.
    auto breakAt = [&](std::size_t end, std::size_t i) {
        lines.push_back({begin, end, Width(chars, begin, end)});
        begin = end;
        lastSpace = std::string::npos;
        pen = 0;
        for (std::size_t k = end; k < i; ++k) pen += chars[k].advance;
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Character& c = chars[i];
        if (c.markup) continue;
        if (c.code == '\n') {
            // The line feed belongs to the line it ends, so its empty quad sits there.
            breakAt(i + 1, i + 1);
            continue;
        }
        // Spaces may hang over the edge, and a line's first advancing character is accepted
        // however wide it is, so a narrow rectangle cannot cause endless empty lines. With
        // advances of 10 and a width of 45, "aa bb" overflows at the last b: the line ends after
        // the space, and the pen restarts at 10 for the b carried over.
        if (wrap && c.code != ' ' && pen + c.advance > maxWidth + 0.01f && pen > 0)
            breakAt(lastSpace != std::string::npos ? lastSpace + 1 : i, i);
        if (c.code == ' ') lastSpace = i;
        pen += c.advance;
    }
    lines.push_back({begin, chars.size(), Width(chars, begin, chars.size())});
    return lines;
}

float LineHeight(const TextGenerationSettings& s) {
    return static_cast<float>(s.font->LineHeight(s.fontSize)) * s.lineSpacing;
}

} // namespace

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    // Cleared before the font check, so a failed call leaves no quads from an earlier text.
    verts_.clear();
    lineCount_ = visibleLines_ = 0;
    if (!s.font) return false;
    std::vector<Character> chars = Parse(text, s);
    std::vector<Line> lines = BreakLines(chars, s.horizontalOverflow == HorizontalWrapMode::Wrap, s.rect.width);
    float lineHeight = LineHeight(s);
    lineCount_ = static_cast<int>(lines.size());
    visibleLines_ = lineCount_;
    // Counts whole lines only: a height of 50 with lines of 16 shows 3. The small addition keeps a
    // line that fits exactly from being lost to float rounding.
    if (s.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0)
        visibleLines_ = std::min(lineCount_, static_cast<int>(std::floor(s.rect.height / lineHeight + 0.001f)));
    Vector2 anchor = AnchorFractions(s.alignment);
    float blockHeight = lineHeight * static_cast<float>(visibleLines_);
    // Only the visible lines form the block being aligned. With yMin 0, height 100, a block of 40
    // and a fraction of 0.5, its top is at 40 + 60 * 0.5 = 70.
    float top = s.rect.yMin() + blockHeight + (s.rect.height - blockHeight) * anchor.y;
    float ascender = static_cast<float>(s.font->Ascender(s.fontSize));
    verts_.resize(chars.size() * 4);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        bool visible = static_cast<int>(n) < visibleLines_;
        // The baseline and the line's start are rounded to whole units; advances added later may
        // still be fractional.
        float baseline = std::round(top - ascender - lineHeight * static_cast<float>(n));
        float pen = std::round(s.rect.xMin() + (s.rect.width - line.width) * anchor.x);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Character& c = chars[i];
            // Characters without a visible glyph keep this zero-sized quad, which AddGlyphQuads
            // recognises by its equal opposite corners.
            Rect quad(pen, baseline, 0, 0);
            Rect uv;
            if (visible && c.glyph.width > 0 && !c.markup) {
                // bearingY is the glyph's top above the baseline. With bearingY 10 and height 12
                // the quad runs from 2 below the baseline to 10 above it.
                quad = Rect(pen + static_cast<float>(c.glyph.bearingX),
                            baseline + static_cast<float>(c.glyph.bearingY - c.glyph.height),
                            static_cast<float>(c.glyph.width), static_cast<float>(c.glyph.height));
                uv = c.glyph.uv;
            }
            Color32 colour = Color32::From(c.color);
            UIVertex* v = &verts_[i * 4];
            v[0].position = {quad.xMin(), quad.yMax()};
            v[0].uv0 = {uv.xMin(), uv.yMax()};
            v[1].position = {quad.xMax(), quad.yMax()};
            v[1].uv0 = {uv.xMax(), uv.yMax()};
            v[2].position = {quad.xMax(), quad.yMin()};
            v[2].uv0 = {uv.xMax(), uv.yMin()};
            v[3].position = {quad.xMin(), quad.yMin()};
            v[3].uv0 = {uv.xMin(), uv.yMin()};
            for (int k = 0; k < 4; ++k) v[k].color = colour;
            // Advances on truncated lines too, so their empty quads still follow the pen.
            pen += c.advance;
        }
    }
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& s) {
    if (!s.font) return 0;
    float width = 0;
    for (const Line& line : BreakLines(Parse(text, s), false, 0)) width = std::max(width, line.width);
    // Rounded up so that a rectangle of this width holds the longest line without wrapping it.
    return std::ceil(width);
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& s) {
    if (!s.font) return 0;
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    return LineHeight(s) * static_cast<float>(BreakLines(Parse(text, s), wrap, s.rect.width).size());
}

void AddGlyphQuads(const TextGenerator& generator, VertexHelper& vh, Color tint) {
    const std::vector<UIVertex>& verts = generator.verts();
    for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
        if (verts[i].position == verts[i + 2].position) continue;
        // The generator's quads run from the top left clockwise; the stream's from the bottom left.
        UIVertex quad[4] = {verts[i + 3], verts[i], verts[i + 1], verts[i + 2]};
        // The tint multiplies colours as floats and is applied to the copy, leaving the
        // generator's own vertices untinted.
        for (UIVertex& v : quad) v.color = Color32::From(v.color.ToColor() * tint);
        vh.AddUIVertexQuad(quad);
    }
}

} // namespace engine
