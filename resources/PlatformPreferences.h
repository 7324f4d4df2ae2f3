/*
 * Declares overrides for reading, writing and saving preferences by key. The class adds no data
 * member, so its instances differ in nothing and any of them gives the same view of the store.
 */
#pragma once
// The platform's preference store behind the install check's interface.
#include "resources/ABTableReload.h"

namespace QX {

class PlatformPreferences : public InstallMarkerStore {
public:
    bool HasKey(std::string_view key) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void Save() override;
};

} // namespace QX
