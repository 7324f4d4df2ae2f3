/*
 * Builds the records that describe UI templates and keeps them in two process-wide maps. The map
 * by id owns the records; the map by short name only borrows pointers to them, which stay valid
 * because nothing here removes a record. A name gets its final form in the constructor, before Add
 * derives the short name from it.
 */
#include "ui/UIData.h"

#include "framework/Format.h"
#include "framework/Log.h"

namespace QX {

UIData::UIData(std::int32_t uiID, const engine::ClassInfo* panelClassType, std::string name, bool isABMode)
    : UIData(uiID, panelClassType, std::move(name), true, 0, isABMode) {}

UIData::UIData(std::int32_t uiID, const engine::ClassInfo* panelClassType, std::string name, bool isSingleton,
               std::int32_t cacheCount, bool isABMode)
    : m_Name(std::move(name)),
      m_UIID(uiID),
      m_PanelClassType(panelClassType),
      m_CacheCount(cacheCount),
      m_IsSingleton(isSingleton),
      m_IsABMode(isABMode) {
    ProcessNameAsABMode();
}

std::string UIData::fullPath() const {
    if (m_IsABMode) return m_Name;
    std::string path = prefixPath();
    // With the prefix "Resources/UI/Panels/{0}" and the name "GamePanel/HomePanel" this gives
    // "Resources/UI/Panels/GamePanel/HomePanel". A prefix without the slot comes back unchanged,
    // without the name.
    const std::size_t slot = path.find("{0}");
    if (slot == std::string::npos) return path;
    return path.replace(slot, 3, m_Name);
}

void UIData::ProcessNameAsABMode() {
    if (m_IsABMode) m_Name = AssetName(m_Name);
}

std::string UIData::GenerateShortName(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::string UIData::AssetName(std::string_view path) {
    // "Common/RatePanel.x" loses ".x" first and "Common/" second, which leaves "RatePanel".
    const std::size_t dot = path.rfind('.');
    if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos && slash > 0) path = path.substr(slash + 1);
    return std::string(path);
}

std::map<std::int32_t, std::unique_ptr<UIData>>& UIDataTable::UIDataMap() {
    static std::map<std::int32_t, std::unique_ptr<UIData>> map;
    return map;
}

std::unordered_map<std::string, UIData*>& UIDataTable::UINameDataMap() {
    static std::unordered_map<std::string, UIData*> map;
    return map;
}

void UIDataTable::Add(std::unique_ptr<UIData> data) {
    if (!data) return;
    auto& byId = UIDataMap();
    if (byId.count(data->uiID())) {
        Log::w("Already Add UIData:" + std::to_string(data->uiID()));
        return;
    }
    const std::string shortName = data->shortName();
    auto& byName = UINameDataMap();
    // Short names are unique across the registry; a clash would make a name lookup give the
    // wrong screen, so the newcomer is kept by id only.
    if (byName.count(shortName)) {
        Log::w(Format("UIData Name Already Used:{0} By UIID:{1}, Not Find By Name:{2}", shortName,
                      byName[shortName]->uiID(), data->uiID()));
    } else {
        byName[shortName] = data.get();
    }
    // The id is read before the record moves, since std::move is only a cast and the assignment
    // itself runs last. The record keeps its address, so the pointer already put in the name map
    // stays good.
    byId[data->uiID()] = std::move(data);
}

UIData* UIDataTable::GetById(std::int32_t uiID) {
    auto& byId = UIDataMap();
    auto found = byId.find(uiID);
    return found == byId.end() ? nullptr : found->second.get();
}

UIData* UIDataTable::Get(std::string_view shortName) {
    auto& byName = UINameDataMap();
    auto found = byName.find(std::string(shortName));
    return found == byName.end() ? nullptr : found->second;
}

std::int32_t UIDataTable::PanelName2UIID(std::string_view shortName) {
    UIData* data = Get(shortName);
    // 0 is a real id, LogoPanel's, so an unknown name is reported as -1.
    return data ? data->uiID() : -1;
}

} // namespace QX
