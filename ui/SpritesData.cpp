#include "ui/SpritesData.h"

namespace QX {

void SpritesData::set_spritesList(std::vector<std::shared_ptr<engine::Sprite>> list) {
    m_SpriteList = std::move(list);
    m_SpritesMap.reset();
}

void SpritesData::BuildMap() {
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
    if (m_SpritesMap->count(sprite->name)) return;
    (*m_SpritesMap)[sprite->name] = sprite;
    m_SpriteList.push_back(std::move(sprite));
}

void SpritesData::ClearAllSprites() {
    m_SpriteList.clear();
    if (m_SpritesMap) m_SpritesMap->clear();
}

std::shared_ptr<engine::Sprite> SpritesHandler::FindSprite(std::string_view spriteName) const {
    for (auto it = m_SpritesData.rbegin(); it != m_SpritesData.rend(); ++it) {
        if (!*it) continue;
        if (auto sprite = (*it)->Find(spriteName)) return sprite;
    }
    return nullptr;
}

} // namespace QX
