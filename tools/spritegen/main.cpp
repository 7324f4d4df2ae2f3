// spritegen OUTPUT_FOLDER FONT_FOLDER EMOJI_FOLDER: draws every atlas sprite of the catalogue
// and writes one PNG atlas with its JSON sheet per atlas name into the output folder, and the
// inline emoji atlas with its tag file into the emoji folder.
// spritegen --bundles BUNDLE_FOLDER FONT_FOLDER: draws the sprites that ship in asset bundles
// and writes each as BUNDLE_FOLDER/<bundle>/<name>.png.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "tools/spritegen/Catalogue.h"
#include "tools/spritegen/EmojiSheet.h"

namespace {

engine::Texture2D Draw(const spritegen::SpriteSpec& spec) {
    engine::Texture2D image(spec.width, spec.height);
    image.Fill(engine::Color32(0, 0, 0, 0));
    spritegen::Painter painter(image);
    spec.draw(painter);
    return image;
}

int WriteAtlases(const std::vector<spritegen::SpriteSpec>& catalogue, const std::filesystem::path& folder) {
    std::map<std::string, engine::AtlasBuilder> atlases;
    for (const spritegen::SpriteSpec& spec : catalogue) {
        atlases[spec.atlas].Add(spec.name, Draw(spec), {0.5f, 0.5f}, spec.border);
    }
    std::filesystem::create_directories(folder);
    for (auto& [name, builder] : atlases) {
        if (!builder.Write(folder.string(), name)) {
            std::fprintf(stderr, "spritegen: cannot write atlas %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}

int WriteBundleImages(const std::vector<spritegen::SpriteSpec>& catalogue, const std::filesystem::path& folder) {
    for (const spritegen::SpriteSpec& spec : catalogue) {
        const std::filesystem::path file = folder / spec.atlas / (spec.name + ".png");
        std::filesystem::create_directories(file.parent_path());
        const std::vector<std::uint8_t> png = Draw(spec).EncodeToPNG();
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            std::fprintf(stderr, "spritegen: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool bundles = argc == 4 && std::string(argv[1]) == "--bundles";
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: spritegen OUTPUT_FOLDER FONT_FOLDER EMOJI_FOLDER\n       spritegen --bundles "
                     "BUNDLE_FOLDER FONT_FOLDER\n");
        return 2;
    }
    const char* output = argv[bundles ? 2 : 1];
    const char* fonts = argv[bundles ? 3 : 2];
    engine::Font::set_fontFolder(fonts);
    auto bold = engine::Font::Default(true);
    if (!bold) {
        std::fprintf(stderr, "spritegen: no DejaVu Sans Bold in %s\n", fonts);
        return 1;
    }
    if (bundles) return WriteBundleImages(spritegen::BundleCatalogue(), output);
    if (const int failed = WriteAtlases(spritegen::Catalogue(*bold), output)) return failed;
    std::filesystem::create_directories(argv[3]);
    if (!spritegen::WriteEmojiSheet(argv[3])) {
        std::fprintf(stderr, "spritegen: cannot write the emoji sheet in %s\n", argv[3]);
        return 1;
    }
    return 0;
}
