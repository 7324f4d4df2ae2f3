/*
 * Loads the colour asset when the singleton is set up, parses its JSON text and keeps the colours
 * as a plain list. The getters read that list alone, so a failed load leaves it empty and they
 * answer with transparent black.
 */
#include "ui/ColorModule.h"

#include <any>
#include <string>

#include "engine/codec/JsonRecord.h"
#include "framework/Log.h"
#include "resources/LoadedAsset.h"
#include "resources/ResLoader.h"
#include "ui/ColorGradientHelper.h"

namespace QX {

void ColorModule::OnSingletonInit() {
    m_Config = LoadConfig();
    if (m_Config) m_Colors = m_Config->colors();
}

void ColorModule::Init() { Log::i("Init ColorModule."); }

std::shared_ptr<CustomColorConfig> ColorModule::ParseConfig(std::string_view text) {
    try {
        return std::make_shared<CustomColorConfig>(engine::JsonRecord::FromText<CustomColorConfig>(text));
    } catch (const engine::RecordError& error) {
        Log::e(std::string("Unreadable CustomColorConfig: ") + error.what());
        return nullptr;
    }
}

std::shared_ptr<CustomColorConfig> ColorModule::LoadConfig() {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("ColorModule");
    const std::any asset = loader->LoadSync("CustomColorConfig");
    // The pointer form of any_cast gives null for an empty or differently typed value where the
    // other form would throw; the second test covers an empty shared pointer.
    const auto* text = std::any_cast<std::shared_ptr<TextAsset>>(&asset);
    std::shared_ptr<CustomColorConfig> config;
    if (!text || !*text) {
        Log::e("Not Find Color Config.");
    } else {
        // A copy of its own: giving the loader back releases the asset.
        config = ParseConfig((*text)->text);
    }
    // Reached with or without a config, since ParseConfig turns a record error into null and does
    // not let it past this line.
    loader->Recycle2Cache();
    return config;
}

engine::Color ColorModule::GetColor(float precent) const {
    return ColorGradientHelper::CalcualteColor(m_Colors, precent);
}

engine::Color ColorModule::GetColorByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Colors.size())) {
        Log::w("ColorModule has no colour at index " + std::to_string(index));
        return {0, 0, 0, 0};
    }
    return m_Colors[static_cast<std::size_t>(index)];
}

} // namespace QX
