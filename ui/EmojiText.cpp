/*
 * Draws emoji inside a text in place of tags such as "[a1]". The table and atlas are read from
 * disk at first use and shared by all instances; Awake gives each text its own material with that
 * atlas. When the mesh is built, FindTags maps tags to quad positions, the text is laid out with
 * the tags still in it, and OnPopulateMesh swaps each known tag for one square quad, moving the
 * rest of the line to close the gap.
 */
#include "ui/EmojiText.h"

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/FileBytes.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/TextGenerator.h"
#include "framework/Log.h"
#include "resources/FilePath.h"

ENGINE_CLASS(QX::EmojiText, engine::Text) {}

namespace QX {

namespace {

// The code-point index of a byte offset of UTF-8 text: the quads come one per code point.
int CodePointIndex(const std::string& text, std::size_t byteOffset) {
    // Continuation bytes, 10xxxxxx in binary, are not counted: after one two-byte letter, byte
    // offset 2 is index 1.
    int index = 0;
    for (std::size_t i = 0; i < byteOffset && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++index;
    return index;
}

// The whole field has to be a number: "12px" gives none, and so do an empty field and a value out
// of range, for which stof throws.
std::optional<float> Number(const std::string& field) {
    try {
        std::size_t used = 0;
        const float value = std::stof(field, &used);
        return used == field.size() ? std::optional<float>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

EmojiText::Emoji EmojiText::Read() {
    Emoji emoji;
    const std::string folder = FilePath::streamingAssetsPath() + "/Emoji/";
    std::ifstream file(folder + "emoji.txt", std::ios::binary);
    if (!file) Log::w("Not Find Emoji File:" + folder + "emoji.txt");
    std::string line;
    // The first line is dropped unread, as the column headings.
    std::getline(file, line);
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        if (fields.size() < 6) continue;
        const auto x = Number(fields[3]), y = Number(fields[4]), size = Number(fields[5]);
        if (!x || !y || !size) {
            Log::w("Emoji row not read: " + line);
            continue;
        }
        // The key must carry its brackets, because FindTags looks up the whole match. The first
        // row wins when a key is repeated; the length stays 0 until a tag is found in a text.
        emoji.index.emplace(fields[1], EmojiInfo{*x, *y, *size, 0});
    }
    const std::vector<std::uint8_t> png = engine::ReadFileBytes(folder + "emoji.png");
    auto atlas = std::make_shared<engine::Texture2D>(2, 2);
    // The atlas stays null when the picture is missing or does not load, and UseEmojiMaterial then
    // sets no texture.
    if (!png.empty() && atlas->LoadImage(png)) emoji.atlas = std::move(atlas);
    return emoji;
}

EmojiText::Emoji& EmojiText::Loaded() {
    static Emoji emoji = Read();
    return emoji;
}

const std::unordered_map<std::string, EmojiText::EmojiInfo>& EmojiText::EmojiIndex() { return Loaded().index; }

// Assigns into the shared object, so references to the index stay valid, but iterators into the
// old one do not. Materials already made are not touched; UseEmojiMaterial has to run again to
// give them a new atlas.
void EmojiText::ReloadEmoji() { Loaded() = Read(); }

void EmojiText::Awake() {
    engine::Text::Awake();
    UseEmojiMaterial();
}

void EmojiText::UseEmojiMaterial() {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(engine::shaders::kEmojiText));
    if (const auto& atlas = Loaded().atlas) material->SetTexture("_EmojiTex", atlas);
    set_material(std::move(material));
}

std::map<int, EmojiText::EmojiInfo> EmojiText::FindTags() const {
    std::map<int, EmojiInfo> tags;
    if (!supportRichText()) return tags;
    static const std::regex kTag("\\[[a-z0-9A-Z]+\\]");
    const std::string& source = text();
    const auto& index = EmojiIndex();
    for (auto it = std::sregex_iterator(source.begin(), source.end(), kTag); it != std::sregex_iterator(); ++it) {
        auto found = index.find(it->str());
        // A tag that is not in the table stays in the text as ordinary characters.
        if (found == index.end()) continue;
        EmojiInfo info = found->second;
        // The pattern admits ASCII only, so the length in bytes is also the number of quads the
        // tag takes.
        info.len = static_cast<int>(it->length());
        tags[CodePointIndex(source, static_cast<std::size_t>(it->position()))] = info;
    }
    return tags;
}

void EmojiText::OnPopulateMesh(engine::VertexHelper& vh) {
    const std::map<int, EmojiInfo> tags = FindTags();
    const engine::TextGenerator* generator = LayoutText();
    if (!generator) return;
    const std::vector<engine::UIVertex>& verts = generator->verts();
    const engine::Color tint = transitionTint();
    // The stream takes quads from the lower left: bottom left, top left, top right, bottom right.
    auto addQuad = [&](const engine::UIVertex& bl, const engine::UIVertex& tl, const engine::UIVertex& tr,
                       const engine::UIVertex& br) {
        engine::UIVertex quad[4] = {bl, tl, tr, br};
        for (engine::UIVertex& v : quad) v.color = engine::Color32::From(v.color.ToColor() * tint);
        vh.AddUIVertexQuad(quad);
    };
    const int count = static_cast<int>(verts.size());
    if (count < 4) return;
    // offset is how far glyphs of the current line move left, nextLineOffset the amount the next
    // line starts with after a tag that wraps. lineBottom is the bottom of the line's first glyph;
    // a glyph whose top lies below it begins a new line. The count check above makes verts[3]
    // readable.
    float offset = 0, nextLineOffset = 0, lineBottom = verts[3].position.y;
    auto newLine = [&](int at) {
        lineBottom = verts[static_cast<std::size_t>(at + 3)].position.y;
        offset = nextLineOffset;
        nextLineOffset = 0;
    };
    for (int i = 0; i < count;) {
        // Quad i / 4 must belong to code point i / 4, so this relies on the generator giving every
        // character a quad.
        auto tag = tags.find(i / 4);
        if (i % 4 == 0 && tag != tags.end()) {
            const EmojiInfo& info = tag->second;
            const auto v = [&](int k) -> const engine::UIVertex& { return verts[static_cast<std::size_t>(k)]; };
            // The copy is reversed: slots 0 to 3 hold bottom left, bottom right, top right and top
            // left.
            for (int s = 0; s < 4; ++s) m_TempVerts[3 - s] = v(i + s);
            // The bracket's quad is widened to four times its width and then cut to its height,
            // which leaves a square: 6 by 20 grows to 24 by 20 and loses 4.
            const float grow = 3 * (v(i + 1).position.x - v(i).position.x);
            m_TempVerts[2].position.x += grow;
            m_TempVerts[1].position.x += grow;
            const float width = m_TempVerts[2].position.x - m_TempVerts[3].position.x;
            const float height = m_TempVerts[2].position.y - m_TempVerts[1].position.y;
            m_TempVerts[2].position.x -= width - height;
            m_TempVerts[1].position.x -= width - height;
            if (v(i).position.y < lineBottom) newLine(i);
            float newOffset = offset;
            const float firstBottom = v(i + 3).position.y;
            // Searches back for the tag's last character that is still on the first one's line.
            // The gap from the square's right edge to that character's right edge is added to the
            // offset: edges at 20 and 40 move the following glyphs 20 further left.
            for (int k = info.len - 1; k >= 1; --k) {
                if (i + 4 * k + 1 >= count || v(i + 4 * k).position.y < firstBottom) continue;
                newOffset = offset + (v(i + 4 * k + 1).position.x - m_TempVerts[2].position.x);
                // The tag wraps here: its remaining characters open the next line, so that line
                // shifts by the distance from the first of them to the glyph after the tag.
                if (k < info.len - 1 && i + 4 * info.len < count)
                    nextLineOffset = v(i + 4 * info.len).position.x - v(i + 4 * (k + 1)).position.x;
                break;
            }
            // The square moves only after the gap is measured, as both edges must be in the
            // generator's own coordinates. It moves by the old offset; the new one applies to what
            // follows.
            for (engine::UIVertex& slot : m_TempVerts) slot.position.x -= offset;
            // The texture coordinates are drawn in by a 64th of the cell on each side, away from
            // the neighbouring cells.
            const float e = info.size / 64;
            m_TempVerts[0].uv1 = {info.x + e, info.y + e};
            m_TempVerts[1].uv1 = {info.x + info.size - e, info.y + e};
            m_TempVerts[2].uv1 = {info.x + info.size - e, info.y + info.size - e};
            m_TempVerts[3].uv1 = {info.x + e, info.y + info.size - e};
            addQuad(m_TempVerts[0], m_TempVerts[3], m_TempVerts[2], m_TempVerts[1]);
            offset = newOffset;
            // Steps over all the tag's quads: "[a1]" has 4 characters, so 16 vertices.
            i += 4 * info.len;
            continue;
        }
        // Ordinary glyphs are gathered one vertex per pass and sent at the fourth. A quad whose
        // opposite corners coincide has no area and is dropped.
        const int j = i % 4;
        if (j == 0 && verts[static_cast<std::size_t>(i)].position.y < lineBottom) newLine(i);
        m_TempVerts[j] = verts[static_cast<std::size_t>(i)];
        m_TempVerts[j].position.x -= offset;
        // Glyphs of the generator run top left, top right, bottom right, bottom left.
        if (j == 3 && m_TempVerts[0].position != m_TempVerts[2].position)
            addQuad(m_TempVerts[3], m_TempVerts[0], m_TempVerts[1], m_TempVerts[2]);
        ++i;
    }
}

} // namespace QX
