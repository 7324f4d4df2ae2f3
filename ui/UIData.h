#pragma once
// The UI registry: where each UI id's template lies, whether one panel of it may be open at a
// time, and how many closed ones are parked for reuse.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/UIDefine.h"

namespace engine {
class ClassInfo;
}

namespace QX {

class UIData {
public:
    // A singleton with cache count 0.
    UIData(std::int32_t uiID, const engine::ClassInfo* panelClassType, std::string name, bool isABMode);
    UIData(std::int32_t uiID, const engine::ClassInfo* panelClassType, std::string name, bool isSingleton,
           std::int32_t cacheCount, bool isABMode);
    virtual ~UIData() = default;

    const std::string& name() const { return m_Name; }
    std::int32_t uiID() const { return m_UIID; }
    // The page class the template must carry; none means any.
    const engine::ClassInfo* panelClassType() const { return m_PanelClassType; }
    bool isSingleton() const { return m_IsSingleton; }
    bool isABMode() const { return m_IsABMode; }
    std::int32_t cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
    std::int32_t shortCacheCount() const { return m_ShortCacheCount; }
    void set_shortCacheCount(std::int32_t value) { m_ShortCacheCount = value; }
    std::string shortName() const { return GenerateShortName(m_Name); }

    // The asset name in bundle mode, else the prefix path with the name put in.
    virtual std::string fullPath() const;
    virtual std::string prefixPath() const { return {}; }

    // In bundle mode the name becomes the asset name (folders and extension dropped).
    void ProcessNameAsABMode();

    static std::string GenerateShortName(std::string_view name);
    // The text before the last "." (unless it is the first character), then of that the
    // text after the last "/" (unless it is the first character).
    static std::string AssetName(std::string_view path);

private:
    std::string m_Name;
    std::int32_t m_UIID;
    const engine::ClassInfo* m_PanelClassType;
    std::int32_t m_CacheCount;
    std::int32_t m_ShortCacheCount = 0;
    bool m_IsSingleton;
    bool m_IsABMode;
};

class PanelData : public UIData {
public:
    using UIData::UIData;
    static inline std::string PREFIX_PATH;
    std::string prefixPath() const override { return PREFIX_PATH; }
};

// A page attached inside a panel: never a singleton, cache count -1.
class PageData : public UIData {
public:
    PageData(std::int32_t uiID, const engine::ClassInfo* panelClassType, std::string name, bool isABMode)
        : UIData(uiID, panelClassType, std::move(name), false, -1, isABMode) {}
    static inline std::string PREFIX_PATH;
    std::string prefixPath() const override { return PREFIX_PATH; }
};

// The process-wide registry; records live for the whole process.
class UIDataTable {
public:
    static void SetABMode(bool isABMode) { s_IsABMode = isABMode; }
    static bool isABMode() { return s_IsABMode; }

    // The first record of an id stays; a second logs "Already Add UIData:" and the id.
    static void Add(std::unique_ptr<UIData> data);

    template <UIIdKey T>
    static void AddPanelData(T uiID, const engine::ClassInfo* type, std::string name, bool singleton,
                             std::int32_t cacheCount) {
        Add(std::make_unique<PanelData>(ToUIID(uiID), type, std::move(name), singleton, cacheCount, s_IsABMode));
    }
    template <UIIdKey T>
    static void AddPageData(T uiID, const engine::ClassInfo* type, std::string name) {
        Add(std::make_unique<PageData>(ToUIID(uiID), type, std::move(name), s_IsABMode));
    }

    template <UIIdKey T>
    static UIData* Get(T uiID) {
        return GetById(ToUIID(uiID));
    }
    static UIData* Get(std::string_view shortName);
    static std::int32_t PanelName2UIID(std::string_view shortName);

private:
    static UIData* GetById(std::int32_t uiID);

    static std::map<std::int32_t, std::unique_ptr<UIData>>& UIDataMap();
    static std::unordered_map<std::string, UIData*>& UINameDataMap();
    static inline bool s_IsABMode = false;
};

} // namespace QX
