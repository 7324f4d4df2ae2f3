#pragma once
// The game's one configurable colour gradient, read once from the settings asset
// "CustomColorConfig" when the module is first used.
#include <memory>

#include "engine/core/Math.h"
#include "framework/TSingleton.h"
#include "ui/CustomColorConfig.h"

namespace QX {

class ColorModule : public TSingleton<ColorModule> {
public:
    void OnSingletonInit() override;

    // Only logs: the config was loaded when the module was made.
    void Init();
    // The gradient colour at a position in [0, 1]; transparent black without a config.
    engine::Color GetColor(float precent) const;
    // Transparent black, with a warning, for an index outside the list or without a config.
    engine::Color GetColorByIndex(int index) const;
    // None when the asset could not be loaded.
    const std::shared_ptr<CustomColorConfig>& colorConfig() const { return m_Config; }

    // The config in an asset's text; none (logged) when it is not one.
    static std::shared_ptr<CustomColorConfig> ParseConfig(std::string_view text);

private:
    static std::shared_ptr<CustomColorConfig> LoadConfig();

    std::shared_ptr<CustomColorConfig> m_Config;
    std::vector<engine::Color> m_Colors;
};

} // namespace QX
