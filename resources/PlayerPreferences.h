/*
 * Declares overrides that read and write integers and strings by key, so code holding an
 * InstallMarkerStore can work with this class. Reads are const and take a default; writes and Save
 * are not const.
 */
#pragma once
// The engine's preference store behind the framework's preference interface.
#include "resources/ABTableReload.h"

namespace QX {

class PlayerPreferences : public InstallMarkerStore {
public:
    bool HasKey(std::string_view key) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void Save() override;
};

} // namespace QX
