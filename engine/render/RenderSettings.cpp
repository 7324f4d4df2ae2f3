#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings& RenderSettings::Scene() {
    static RenderSettings settings;
    return settings;
}

} // namespace engine
