#pragma once
// Named sprite collections: a page looks its sprites up in its own collections first.
// A collection asset is an atlas sheet (engine/render/Sprite.h) whose texture is the asset
// named after the sheet's texture file without extension; templates name collections by
// asset name ("m_SpritesData": ["CommonSprites"]) and sprites as "<collection>/<sprite>"
// ("sprite": "CommonSprites/ButtonOrange"), or by the name of an image asset shown whole.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/RenderFields.h"
#include "engine/render/Sprite.h"

namespace QX {

class SpritesData {
public:
    // The collection of every sprite of an atlas sheet, cut from its texture.
    static std::shared_ptr<SpritesData> FromSheet(std::string atlasName, std::shared_ptr<engine::Texture2D> texture,
                                                  const nlohmann::json& sheet, const std::string& source);
    // The collection asset of that name with its texture, loaded through the resource layer;
    // none (logged) when either is missing or unreadable.
    static std::shared_ptr<SpritesData> Load(const std::string& assetName);

    const std::string& atlasName() const { return m_AtlasName; }
    void set_atlasName(std::string name) { m_AtlasName = std::move(name); }
    const std::vector<std::shared_ptr<engine::Sprite>>& spritesList() const { return m_SpriteList; }
    void set_spritesList(std::vector<std::shared_ptr<engine::Sprite>> list);

    // The sprite of that name, or none.
    std::shared_ptr<engine::Sprite> Find(std::string_view spriteName);
    // Adds a sprite whose name is not held yet; an empty sprite is ignored.
    void AddSprite(std::shared_ptr<engine::Sprite> sprite);
    void ClearAllSprites();

private:
    void BuildMap();

    std::string m_AtlasName;
    std::vector<std::shared_ptr<engine::Sprite>> m_SpriteList;
    std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>> m_SpritesMap;
};

class SpritesHandler {
public:
    void SetData(std::vector<std::shared_ptr<SpritesData>> data) { m_SpritesData = std::move(data); }
    // The later collections win over the earlier ones.
    std::shared_ptr<engine::Sprite> FindSprite(std::string_view spriteName) const;

private:
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
};

} // namespace QX

namespace engine {
template <>
struct FieldCodec<std::shared_ptr<QX::SpritesData>> : AssetCodec<QX::SpritesData> {};
} // namespace engine
