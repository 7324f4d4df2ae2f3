#pragma once
// Keeps a renderer drawn just above its panel's canvas whenever the panel re-orders its
// canvases.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class Renderer;
} // namespace engine

namespace QX {

class SortingOrderObserver : public engine::MonoBehaviour {
public:
    virtual void OnSortingOrderUpdate();

    engine::Ref<engine::Canvas> m_TargetCanvas;
    int m_OrderOffset = 0;
    engine::Ref<engine::Renderer> m_Renderer;
};

} // namespace QX
