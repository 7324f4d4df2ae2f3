#pragma once
// Feeds the cut-out shader of a dimming image with the viewport rectangle of a target node,
// so the node shows through a hole in the dark cover. Inside a scroll view the hole stays
// within the view.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/types/Enums.h"

namespace engine {
class RawImage;
class RectTransform;
} // namespace engine

namespace QX {

class GuideHighlightMask : public engine::MonoBehaviour {
public:
    enum class Shape { NONE = 0, Square = 1, Circle = 2, CircleSquare = 3 };

    Shape shape() const { return m_Shape; }
    void set_shape(Shape shape) { m_Shape = shape; }
    float radiumRadio() const { return m_RadiumRadio; }
    void set_radiumRadio(float radio) { m_RadiumRadio = radio; }
    engine::RectTransform* target() const { return m_Target.get(); }
    void set_target(engine::RectTransform* target);

    Shape m_Shape = Shape::Square;
    engine::Ref<engine::RectTransform> m_Target;
    // The cut-out shader; the component draws the image with a material of its own.
    std::shared_ptr<engine::Shader> m_Shader;
    std::shared_ptr<engine::Material> m_Material;
    engine::Ref<engine::RawImage> m_RawImage;
    float m_Radio = 1;
    float m_RadiumRadio = 1;
    bool m_IsDirty = true;
    std::array<float, 4> m_Edge{};
    bool m_NeedCheckEdge = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void FindEdge();
};

} // namespace QX

ENGINE_ENUM(QX::GuideHighlightMask::Shape, ENGINE_ENUM_VALUE(QX::GuideHighlightMask::Shape, NONE),
            ENGINE_ENUM_VALUE(QX::GuideHighlightMask::Shape, Square),
            ENGINE_ENUM_VALUE(QX::GuideHighlightMask::Shape, Circle),
            ENGINE_ENUM_VALUE(QX::GuideHighlightMask::Shape, CircleSquare));
