/*
 * Loads sprite sheets into atlases, searches them by sprite name, and packs loose images into new
 * ones. Load checks the JSON and reads its texture, then FromSheet turns each valid entry into a
 * Sprite that shares the atlas texture. SpriteLibrary keeps atlases in the order they were added
 * and asks each in turn. On the writing side, AtlasBuilder collects images with Add, and Write
 * runs Build to fill the texture and sheet before it saves both. The sheet it writes uses the same
 * keys that FromSheet reads.
 */
#include "engine/render/Sprite.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/FileBytes.h"

namespace engine {

Rect Sprite::uvRect() const {
    // Without a texture there is no size to divide by, so the result is an empty rectangle. In a
    // 512 pixel wide texture, x = 128 and width = 96 become 0.25 and 0.1875.
    if (!texture) return {};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& sheetPath) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(sheetPath);
    if (bytes.empty()) return nullptr;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // that the next check catches.
    nlohmann::json sheet = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (sheet.is_discarded() || !sheet.is_object() || !sheet.contains("texture") || !sheet["texture"].is_string()) {
        EngineLog::Error("SpriteAtlas: not a sprite sheet: " + sheetPath);
        return nullptr;
    }
    std::filesystem::path textureName = sheet["texture"].get<std::string>();
    // Only a bare file name is accepted, because it is joined to the sheet's own folder below.
    if (textureName.is_absolute() || textureName.has_parent_path()) {
        EngineLog::Error("SpriteAtlas: the texture must lie beside its sheet: " + sheetPath);
        return nullptr;
    }
    auto texture = LoadTextureFile((std::filesystem::path(sheetPath).parent_path() / textureName).string());
    if (!texture) return nullptr;
    return FromSheet(std::move(texture), sheet, sheetPath);
}

// Needs a non-null texture, since its size is read for the range check. A missing sprite list
// still gives an atlas, with the texture but no sprites; a bad entry costs only itself.
std::shared_ptr<SpriteAtlas> SpriteAtlas::FromSheet(std::shared_ptr<Texture2D> texture, const nlohmann::json& sheet,
                                                    const std::string& source) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->texture_ = std::move(texture);
    const nlohmann::json* list = sheet.is_object() && sheet.contains("sprites") ? &sheet["sprites"] : nullptr;
    if (!list || !list->is_array()) {
        EngineLog::Error("SpriteAtlas: no sprite list in " + source);
        return atlas;
    }
    float tw = static_cast<float>(atlas->texture_->width()), th = static_cast<float>(atlas->texture_->height());
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            EngineLog::Error("SpriteAtlas: an entry without a name in " + source);
            continue;
        }
        // A missing or non-numeric key yields the fallback. An entry without "w" or "h" therefore
        // gets size 0 and is rejected by the range check.
        auto number = [&](const char* key, float fallback) {
            auto found = entry.find(key);
            return found != entry.end() && found->is_number() ? found->get<float>() : fallback;
        };
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry["name"].get<std::string>();
        sprite->texture = atlas->texture_;
        sprite->rect = Rect(number("x", 0), number("y", 0), number("w", 0), number("h", 0));
        const Rect& r = sprite->rect;
        // Touching the edge is allowed: in a 512 wide texture, x = 416 with w = 96 ends at 512 and
        // passes, while x = 450 ends at 546 and is skipped.
        if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.xMax() > tw || r.yMax() > th) {
            EngineLog::Error("SpriteAtlas: sprite " + sprite->name + " lies outside its texture in " + source);
            continue;
        }
        auto pivot = entry.find("pivot");
        // Anything but exactly two numbers leaves the default centre pivot in place; the border is
        // treated likewise with four.
        if (pivot != entry.end() && pivot->is_array() && pivot->size() == 2 && (*pivot)[0].is_number() &&
            (*pivot)[1].is_number()) {
            sprite->pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
        }
        auto border = entry.find("border");
        if (border != entry.end() && border->is_array() && border->size() == 4 &&
            std::all_of(border->begin(), border->end(), [](const nlohmann::json& v) { return v.is_number(); })) {
            sprite->border = {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
                              (*border)[3].get<float>()};
        }
        // emplace leaves an existing key untouched and reports false, which is how the first
        // sprite of a name wins.
        if (!atlas->sprites_.emplace(sprite->name, sprite).second) {
            EngineLog::Warning("SpriteAtlas: sprite " + sprite->name + " named twice in " + source +
                               "; the first is kept");
        }
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto found = sprites_.find(name);
    return found != sprites_.end() ? found->second : nullptr;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> all;
    // The map is ordered by key, so the names come out sorted.
    for (const auto& [name, sprite] : sprites_) all.push_back(name);
    return all;
}

void SpriteLibrary::LoadFolder(const std::string& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") sheets.push_back(entry.path());
    }
    if (error) EngineLog::Warning("SpriteLibrary: no sprite folder " + folder);
    // Directory order is unspecified. Sorting fixes the order of the atlases, and with it which
    // one wins when two hold the same sprite name.
    std::sort(sheets.begin(), sheets.end());
    for (const auto& sheet : sheets) {
        if (auto atlas = SpriteAtlas::Load(sheet.string())) Add(std::move(atlas));
    }
}

void SpriteLibrary::Add(std::shared_ptr<SpriteAtlas> atlas) { atlases_.push_back(std::move(atlas)); }

std::shared_ptr<Sprite> SpriteLibrary::GetSprite(const std::string& name) const {
    for (const auto& atlas : atlases_) {
        if (auto sprite = atlas->GetSprite(name)) return sprite;
    }
    return nullptr;
}

void AtlasBuilder::Add(std::string name, const Texture2D& image, Vector2 pivot, Vector4 border) {
    entries_.push_back({std::move(name), image, pivot, border});
}

// Tries square sizes from 256 up, doubling to 4096, and keeps the first that holds every image.
// Texture and sheet are set only on success.
bool AtlasBuilder::Build(const std::string& textureFileName) {
    constexpr int kPad = 2;
    std::vector<stbrp_rect> rects(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The id ties a packed rectangle back to its entry, whatever order the packer works in.
        rects[i].id = static_cast<int>(i);
        // The padding lies to the right of and above each image, so a 96 x 96 image reserves 98 x
        // 98. Neighbours stay apart, which limits colour bleeding when the texture is filtered.
        rects[i].w = entries_[i].image.width() + kPad;
        rects[i].h = entries_[i].image.height() + kPad;
    }
    for (int size = 256; size <= 4096; size *= 2) {
        // One node per pixel of width lets the packer work without rounding widths up. The context
        // points into this vector, so it must outlive the packing call.
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(size));
        stbrp_context context;
        stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
        for (stbrp_rect& r : rects) r.was_packed = 0;
        // Zero means at least one rectangle found no place; the next size starts over with a fresh
        // context.
        if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) continue;
        // Cut to the rows the images fill: the unused top would cost every load its decoding
        // and upload.
        int height = 1;
        for (const stbrp_rect& r : rects) height = std::max(height, r.y + r.h);
        texture_ = std::make_shared<Texture2D>(size, height);
        // Clears the padding and unused space to transparent, as the loop below writes image
        // pixels only.
        texture_->Fill(Color32(0, 0, 0, 0));
        nlohmann::json list = nlohmann::json::array();
        for (const stbrp_rect& r : rects) {
            const Entry& e = entries_[static_cast<std::size_t>(r.id)];
            for (int y = 0; y < e.image.height(); ++y) {
                for (int x = 0; x < e.image.width(); ++x)
                    texture_->SetPixel32(r.x + x, r.y + y, e.image.GetPixel32(x, y));
            }
            // Records the image's own size without the padding, so a sprite's rectangle covers
            // just its pixels.
            list.push_back({{"name", e.name},
                            {"x", r.x},
                            {"y", r.y},
                            {"w", e.image.width()},
                            {"h", e.image.height()},
                            {"pivot", {e.pivot.x, e.pivot.y}},
                            {"border", {e.border.x, e.border.y, e.border.z, e.border.w}}});
        }
        sheet_ = std::make_shared<nlohmann::json>(
            nlohmann::json{{"texture", textureFileName}, {"width", size}, {"height", height}, {"sprites", list}});
        return true;
    }
    EngineLog::Error("AtlasBuilder: the images do not fit a 4096 x 4096 atlas");
    return false;
}

bool AtlasBuilder::Write(const std::string& folder, const std::string& baseName) {
    // Build must succeed first, because it creates the sheet and texture used below. The PNG is
    // written before the JSON, and if that fails no sheet is written.
    if (!Build(baseName + ".png")) return false;
    std::string text = sheet_->dump(1);
    return WriteFileBytes(folder + "/" + baseName + ".png", texture_->EncodeToPNG()) &&
           WriteFileBytes(folder + "/" + baseName + ".json", std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace engine
