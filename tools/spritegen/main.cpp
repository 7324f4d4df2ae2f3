// spritegen OUTPUT_FOLDER FONT_FOLDER EMOJI_FOLDER: draws every sprite of the catalogue and
// writes one PNG atlas with its JSON sheet per atlas name into the output folder, and the
// inline emoji atlas with its tag file into the emoji folder.
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "tools/spritegen/Catalogue.h"
#include "tools/spritegen/EmojiSheet.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: spritegen OUTPUT_FOLDER FONT_FOLDER EMOJI_FOLDER\n");
        return 2;
    }
    engine::Font::set_fontFolder(argv[2]);
    auto bold = engine::Font::Default(true);
    if (!bold) {
        std::fprintf(stderr, "spritegen: no DejaVu Sans Bold in %s\n", argv[2]);
        return 1;
    }
    std::map<std::string, engine::AtlasBuilder> atlases;
    for (const spritegen::SpriteSpec& spec : spritegen::Catalogue(*bold)) {
        engine::Texture2D image(spec.width, spec.height);
        image.Fill(engine::Color32(0, 0, 0, 0));
        spritegen::Painter painter(image);
        spec.draw(painter);
        atlases[spec.atlas].Add(spec.name, image, {0.5f, 0.5f}, spec.border);
    }
    std::filesystem::create_directories(argv[1]);
    for (auto& [name, builder] : atlases) {
        if (!builder.Write(argv[1], name)) {
            std::fprintf(stderr, "spritegen: cannot write atlas %s\n", name.c_str());
            return 1;
        }
    }
    std::filesystem::create_directories(argv[3]);
    if (!spritegen::WriteEmojiSheet(argv[3])) {
        std::fprintf(stderr, "spritegen: cannot write the emoji sheet in %s\n", argv[3]);
        return 1;
    }
    return 0;
}
