/*
 * Draws eight symbols into cells of their own, copies them into one transparent atlas and saves
 * that as a PNG beside a text table of tags and cell positions. The list order sets both the cell
 * and the row number, so inserting an entry in the middle moves the later ones. Four columns and
 * four rows leave room for 16 entries.
 */
#include "tools/spritegen/EmojiSheet.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/spritegen/Icons.h"
#include "tools/spritegen/Painter.h"

namespace spritegen {

namespace {

struct Emoji {
    const char* tag;
    Symbol symbol;
    engine::Color colour;
};

constexpr int kCell = 64;
constexpr int kColumns = 4;
constexpr int kAtlas = kCell * kColumns;

} // namespace

bool WriteEmojiSheet(const std::string& folder) {
    const std::vector<Emoji> emoji = {
        {"coin", Symbol::Coin, Hex(0xFFC21A)},   {"star", Symbol::Star, Hex(0xFFC21A)},
        {"gift", Symbol::Gift, Hex(0xE53935)},   {"lock", Symbol::Lock, Hex(0xB9B9B9)},
        {"clock", Symbol::Clock, Hex(0x3BA7F5)}, {"gear", Symbol::Gear, Hex(0xB9B9B9)},
        {"bag", Symbol::ShopBag, Hex(0xF67508)}, {"ok", Symbol::Check, Hex(0x3CC46E)},
    };
    engine::Texture2D atlas(kAtlas, kAtlas);
    atlas.Fill(engine::Color32(0, 0, 0, 0));
    std::ofstream tags(folder + "/emoji.txt", std::ios::binary);
    tags << "id\ttag\tname\tx\ty\tsize\n";
    // A cell is 64 / 256 = 0.25 of the atlas; entry 5, the gear, sits in column 1, row 1 and gets
    // x 0.25, y 0.25 and id 6.
    const float size = static_cast<float>(kCell) / kAtlas;
    for (std::size_t i = 0; i < emoji.size(); ++i) {
        // DrawSymbol centres and scales by its canvas, so it needs a canvas of just one cell.
        engine::Texture2D cell(kCell, kCell);
        cell.Fill(engine::Color32(0, 0, 0, 0));
        Painter painter(cell);
        DrawSymbol(painter, emoji[i].symbol, emoji[i].colour);
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                atlas.SetPixel32(column * kCell + x, row * kCell + y, cell.GetPixel32(x, y));
        tags << i + 1 << "\t[" << emoji[i].tag << "]\t" << emoji[i].tag << '\t' << column * size << '\t' << row * size
             << '\t' << size << '\n';
    }
    const std::vector<std::uint8_t> png = atlas.EncodeToPNG();
    std::ofstream out(folder + "/emoji.png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out) && static_cast<bool>(tags);
}

} // namespace spritegen
