/*
 * Builds named sprite collections from a JSON sheet and the texture it names, and answers lookups
 * by sprite name. Two finders registered during static initialisation let asset links reach whole
 * collections or single sprites, with loaded collections cached by name. Each collection keeps an
 * ordered list and a name map built on first lookup; changes to the list must keep the map in step
 * or drop it.
 */
#include "ui/SpritesData.h"

#include <any>
#include <filesystem>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "framework/Log.h"
#include "resources/LoadedAsset.h"
#include "resources/ResLoader.h"
#include "resources/SpriteAsset.h"

namespace QX {

namespace {

// Collections are the interface's art, used all the time: each is read once and kept for
// the run, so every template that names it shares it.
std::shared_ptr<SpritesData> KeptCollection(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<SpritesData>> kept;
    if (auto found = kept.find(name); found != kept.end()) return found->second;
    std::shared_ptr<SpritesData> data = SpritesData::Load(name);
    // A failed load is not kept, so the next request for that name tries again.
    if (data) kept.emplace(name, data);
    return data;
}

// A template's sprite field names "<collection>/<sprite>", or an image asset shown whole.
std::shared_ptr<engine::Sprite> FindTemplateSprite(const std::string& name) {
    // Only the first slash divides the name: ui/icons/ok means sprite icons/ok in collection ui.
    const std::size_t slash = name.find('/');
    if (slash != std::string::npos) {
        std::shared_ptr<SpritesData> data = KeptCollection(name.substr(0, slash));
        return data ? data->Find(std::string_view(name).substr(slash + 1)) : nullptr;
    }
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("SpritesData");
    // The sprite is made while the loader still holds the asset; only then is the loader recycled.
    std::shared_ptr<engine::Sprite> sprite = SpriteFromAsset(loader->LoadSync(name));
    loader->Recycle2Cache();
    return sprite;
}

// The constant exists only so that the lambda runs when this file's statics are initialised, which
// registers both finders.
[[maybe_unused]] const bool kFindersSet = [] {
    engine::AssetLinks<SpritesData>::SetFinder(KeptCollection);
    engine::AssetLinks<engine::Sprite>::SetFinder(FindTemplateSprite);
    return true;
}();

} // namespace

std::shared_ptr<SpritesData> SpritesData::FromSheet(std::string atlasName, std::shared_ptr<engine::Texture2D> texture,
                                                    const nlohmann::json& sheet, const std::string& source) {
    std::shared_ptr<engine::SpriteAtlas> atlas = engine::SpriteAtlas::FromSheet(std::move(texture), sheet, source);
    auto data = std::make_shared<SpritesData>();
    data->m_AtlasName = std::move(atlasName);
    // The list follows the order of the atlas's names, which decides which of two equal names
    // BuildMap keeps.
    for (const std::string& name : atlas->names()) data->m_SpriteList.push_back(atlas->GetSprite(name));
    return data;
}

// Gives null, with a log entry, if the sheet is malformed or its texture cannot be loaded.
std::shared_ptr<SpritesData> SpritesData::Load(const std::string& assetName) {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("SpritesData");
    std::shared_ptr<SpritesData> data;
    const std::any sheetAsset = loader->LoadSync(assetName);
    // The pointer form of any_cast gives null for another asset type instead of throwing.
    const auto* text = std::any_cast<std::shared_ptr<TextAsset>>(&sheetAsset);
    // With exceptions off, broken JSON comes back as a discarded value, the same as a missing text
    // asset, so the one check below covers both.
    const nlohmann::json sheet = text && *text ? nlohmann::json::parse((*text)->text, nullptr, false)
                                               : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!sheet.is_object() || !sheet.contains("texture") || !sheet["texture"].is_string()) {
        Log::e("Not a sprite collection: " + assetName);
    } else {
        // Folder and extension are cut off to get the asset name: art/icons.png loads icons.
        const std::string atlasName = std::filesystem::path(sheet["texture"].get<std::string>()).stem().string();
        const std::any textureAsset = loader->LoadSync(atlasName);
        const auto* texture = std::any_cast<std::shared_ptr<engine::Texture2D>>(&textureAsset);
        if (!texture || !*texture)
            Log::e("Not Find the texture " + atlasName + " of the sprite collection " + assetName);
        else data = FromSheet(atlasName, *texture, sheet, assetName);
    }
    // The sprites share the texture, so the loaded assets can go back at once.
    loader->Recycle2Cache();
    return data;
}

void SpritesData::set_spritesList(std::vector<std::shared_ptr<engine::Sprite>> list) {
    m_SpriteList = std::move(list);
    // The old map describes the old list; dropping it makes the next Find build a new one.
    m_SpritesMap.reset();
}

void SpritesData::BuildMap() {
    // An engaged but empty map counts as built, so an empty collection is not mapped again on each
    // lookup.
    m_SpritesMap.emplace();
    // From the last to the first, so that of two sprites of one name the first listed wins.
    for (auto it = m_SpriteList.rbegin(); it != m_SpriteList.rend(); ++it)
        if (*it) (*m_SpritesMap)[(*it)->name] = *it;
}

std::shared_ptr<engine::Sprite> SpritesData::Find(std::string_view spriteName) {
    if (!m_SpritesMap) BuildMap();
    auto found = m_SpritesMap->find(spriteName);
    return found == m_SpritesMap->end() ? nullptr : found->second;
}

void SpritesData::AddSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) return;
    // The listed sprites are mapped first, so adding never drops what the collection holds.
    if (!m_SpritesMap) BuildMap();
    // A name already present keeps its first sprite, and the list is left unchanged too.
    if (m_SpritesMap->count(sprite->name)) return;
    (*m_SpritesMap)[sprite->name] = sprite;
    // The map takes its copy first, because the move empties the pointer.
    m_SpriteList.push_back(std::move(sprite));
}

void SpritesData::ClearAllSprites() {
    m_SpriteList.clear();
    // A built map is emptied along with the list; an unbuilt one can stay so, as it would be built
    // from the empty list.
    if (m_SpritesMap) m_SpritesMap->clear();
}

std::shared_ptr<engine::Sprite> SpritesHandler::FindSprite(std::string_view spriteName) const {
    // Searched from the last collection to the first, so a later collection overrides an earlier
    // one that has a sprite of the same name.
    for (auto it = m_SpritesData.rbegin(); it != m_SpritesData.rend(); ++it) {
        if (!*it) continue;
        if (auto sprite = (*it)->Find(spriteName)) return sprite;
    }
    return nullptr;
}

} // namespace QX
