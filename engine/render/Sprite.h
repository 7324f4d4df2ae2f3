#pragma once
// Sprites: named rectangles of a texture with a pivot and nine-slice borders, kept in atlases
// whose layout is a JSON sheet beside the PNG:
//   {"texture": "Icons.png", "width": 512, "height": 512,
//    "sprites": [{"name": "Coin", "x": 0, "y": 0, "w": 96, "h": 96,
//                 "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}]}
// x and y are the rectangle's lower-left corner in pixels from the texture's lower left;
// the border is left, bottom, right, top in pixels.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                 // pixels in the texture
    Vector2 pivot{0.5f, 0.5f}; // normalised within the rectangle
    Vector4 border;            // left, bottom, right, top in pixels
    float pixelsPerUnit = 100;

    // The rectangle in normalised texture coordinates.
    Rect uvRect() const;
};

class SpriteAtlas {
public:
    // Reads "<folder>/<name>.json" and the PNG it names beside it; null (logged) when the
    // sheet or its texture cannot be read. Entries outside the texture are skipped (logged).
    static std::shared_ptr<SpriteAtlas> Load(const std::string& sheetPath);
    static std::shared_ptr<SpriteAtlas> FromSheet(std::shared_ptr<Texture2D> texture, const nlohmann::json& sheet,
                                                  const std::string& source);

    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::vector<std::string> names() const;
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture2D> texture_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

// Every atlas of a folder (each "*.json" sheet with its PNG), searched by sprite name.
class SpriteLibrary {
public:
    // Sheets that cannot be read are skipped (logged); a missing folder gives an empty library.
    void LoadFolder(const std::string& folder);
    void Add(std::shared_ptr<SpriteAtlas> atlas);
    // The sprite of that name in the first atlas that has it, or null.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    int atlasCount() const { return static_cast<int>(atlases_.size()); }

private:
    std::vector<std::shared_ptr<SpriteAtlas>> atlases_;
};

// Packs separately drawn images into one atlas texture with its sheet.
class AtlasBuilder {
public:
    void Add(std::string name, const Texture2D& image, Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {});
    // Writes "<folder>/<baseName>.png" and "<folder>/<baseName>.json"; false (logged) when the
    // images do not fit the largest atlas (4096 x 4096) or the files cannot be written.
    bool Write(const std::string& folder, const std::string& baseName);

private:
    bool Build(const std::string& textureFileName);

    struct Entry {
        std::string name;
        Texture2D image;
        Vector2 pivot;
        Vector4 border;
    };
    std::vector<Entry> entries_;
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<nlohmann::json> sheet_;
};

} // namespace engine
