#include "screens/JDImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "gameplay/RoadManager.h"

ENGINE_CLASS(QX::JDImage, engine::MonoBehaviour) {}

namespace QX {

void JDImage::Awake() {
    m_Image = gameObject().GetComponent<engine::RawImage>();
    const engine::Transform* parent = transform().parent();
    if (const engine::Transform* grandparent = parent ? parent->parent() : nullptr)
        m_JdSlider = grandparent->gameObject().GetComponent<engine::Slider>();
}

void JDImage::FixedUpdate() {
    engine::Slider* slider = m_JdSlider.get();
    if (!slider) return;
    const RoadManager* road = RoadManager::S();
    const float level = static_cast<float>(road ? road->m_SpeedLevel : 0);
    // Only a new level moves the fill, so a steady step costs nothing.
    if (slider->value() != level) slider->set_value(level);
    if (m_Image) m_Image->set_uvRect({0, 0, 1, slider->value()});
}

void JDImage::OnRectTransformDimensionsChange() {
    // Until the next physics step puts back the vertical form.
    if (m_Image && m_JdSlider) m_Image->set_uvRect({0, 0, m_JdSlider->value(), 1});
}

} // namespace QX
